#pragma once

namespace standins {

/// Puts a desktop stand-in behind everything in platform/. Call it before the scene loads.
void InstallStandIns();

} // namespace standins
