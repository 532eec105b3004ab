#pragma once

namespace standins {

/// Fills platform::Device from the section "device" of the settings, and answers for the phone's locale. Addresses that
/// the program asks to open are only recorded, in "links".
void InstallDevice();

} // namespace standins
