#pragma once

namespace Halvern {

/// The service bases, the interfaces whose implementation the configuration chooses, and the core's own services.
void RegisterServiceTypes();

} // namespace Halvern
