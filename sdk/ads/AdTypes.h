#pragma once

namespace Halvern::Advertisements {

/// After the core's types. The core then finds the service and starts it.
void RegisterAdTypes();

} // namespace Halvern::Advertisements
