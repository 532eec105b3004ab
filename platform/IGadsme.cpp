/*
 * Registers the placement component and the log level enum under fixed names.
 */
#include "platform/IGadsme.h"

#include "base/types/TypeBuilder.h"

namespace platform {

void GadsmePlacement::Describe(base::TypeBuilder<GadsmePlacement>& type) {
    type.Field("size", &GadsmePlacement::size);
}

void RegisterGadsmeTypes() {
    using enum IGadsme::LogLevel;
    base::RegisterType<GadsmePlacement>("GadsmePlacement");
    // The names are listed by hand, so a new level needs its own entry.
    base::RegisterEnum<IGadsme::LogLevel>("GadsmeLogLevel",
                                          {{"None", None}, {"Error", Error}, {"Warning", Warning}, {"Debug", Debug}});
}

} // namespace platform
