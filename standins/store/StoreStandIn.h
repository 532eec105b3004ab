#pragma once

namespace standins {

/// The publisher's store opener. It opens nothing: each call is written to the record "store" and to the log.
void InstallStore();

} // namespace standins
