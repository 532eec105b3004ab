/*
 * Turns run-time type information and the clock into the short texts that log lines carry.
 */
#include "sdk/ads/AdLog.h"

#include "base/Clock.h"
#include "base/types/TypeName.h"

namespace Halvern::Advertisements {

std::string ShortClassName(const std::type_info& type) {
    std::string name = base::TypeName(type);
    // The cut at '<' comes first, so that a "::" inside template arguments is not taken for the
    // end of the namespace: "A::B<C::D>" becomes "A::B" and then "B".
    name = name.substr(0, name.find('<'));
    return name.substr(name.find_last_of(":.") + 1);
}

std::string TimeSinceStartup() {
    return base::Format("(time={0:F2}s)", {base::Clock::RealTime()});
}

} // namespace Halvern::Advertisements
