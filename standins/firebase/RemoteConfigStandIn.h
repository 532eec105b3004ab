#pragma once

namespace standins {

/// Remote values are the texts in device/remote-config.json. Editing the file while the game runs sends a live update.
/// A fetch fails while the device is offline or the file is not a JSON object.
void InstallRemoteConfig();

} // namespace standins
