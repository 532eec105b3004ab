#pragma once

#include "base/types/JsonReader.h"

namespace standins {

namespace detail {
void ReadSettings(std::string_view section, base::Instance settings);
}

/// One section of device/settings.json, through which a tester makes a stand-in slow, offline or failing. What the
/// file leaves out keeps its default; a mistake in it is logged.
template <class Settings>
Settings ReadSettings(std::string_view section) {
    Settings settings;
    detail::ReadSettings(section, {&base::TypeOf<Settings>(), &settings});
    return settings;
}

} // namespace standins
