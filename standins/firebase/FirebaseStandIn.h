#pragma once

namespace standins {

/// Analytics and crash reporting, which record their calls in "firebase-analytics" and "crashlytics".
void InstallFirebase();

} // namespace standins
