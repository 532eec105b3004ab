#pragma once

namespace standins {

/// The consent platform, with its screen and the choice kept in device/consent.json, and the device's advertising
/// identifier. In the section "privacy" of the device's settings, `limitAdTracking` is the device's own switch and
/// `failing` makes both answer with an error.
void InstallConsent();

} // namespace standins
