#pragma once

namespace standins {

/// The publisher's store opener. It opens nothing: each call is written to the record "store" and shown on a sheet,
/// whose button "StoreSheet/close" takes it away.
void InstallStore();

} // namespace standins
