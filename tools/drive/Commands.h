#pragma once

#include "tools/drive/driver/Driver.h"

namespace drive {

/// Runs one line of a script, printing what it asks for. Throws when the line is wrong or cannot be done.
void RunCommand(Driver& driver, const std::string& line);

/// A line for each command.
std::string CommandHelp();

} // namespace drive
