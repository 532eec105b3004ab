#pragma once

namespace Halvern::TesterGUI {

/// The tester GUI's configuration and its console.
void RegisterConsoleTypes();

} // namespace Halvern::TesterGUI
