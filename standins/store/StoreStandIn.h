#pragma once

namespace standins {

/// The cross-promotion plug-in's store opener, and the package manager that tells which apps are installed. Nothing
/// is opened: each call is recorded in "store" and shown as a notice for a few seconds, as is each address that the
/// program asks the device to open. The installed apps are the
/// device's `installedPackages` (device/settings.json, section "device"). The section "store" makes the calls
/// `failing`, and the package query with `failingPackageQuery`.
void InstallStore();

} // namespace standins
