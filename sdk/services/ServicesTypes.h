#pragma once

namespace Halvern {

/// Consent, the advertising identifier, analytics, crash reporting, remote configuration and the review prompt.
void RegisterServicesTypes();

} // namespace Halvern
