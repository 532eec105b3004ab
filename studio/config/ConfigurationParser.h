#pragma once

#include "studio/config/Configuration.h"
#include "studio/config/ConfigurationJson.h"

namespace mossel::Config::ConfigurationParser {

/// False when a timestamp or a network cannot be read; what came before stays filled in. A faulty content entry is only
/// logged.
bool Parse(const ConfigurationJson& json, Configuration& configuration);

} // namespace mossel::Config::ConfigurationParser
