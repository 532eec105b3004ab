#pragma once

namespace standins {

/// The install attribution plug-in. It records its calls in device/appsflyer.log and, when started, delivers the text
/// of device/conversion-data.json, or an organic install when there is no such file.
void InstallAppsFlyer();

} // namespace standins
