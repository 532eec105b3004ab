#pragma once

#include <string>
#include <vector>

namespace standins {

/// Fills platform::Device from the section "device" of the settings, and answers for the phone's locale, whose
/// `language` and `country` also give the number format. Addresses that the program asks to open are only recorded,
/// in "links".
void InstallDevice();

/// The apps on the phone by package name: the device's `installedPackages`, by default this game and two promoted apps.
const std::vector<std::string>& InstalledPackages();

} // namespace standins
