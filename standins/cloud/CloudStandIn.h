#pragma once

#include "base/Routine.h"
#include "platform/ICloudStorage.h"
#include "standins/device/DeviceSettings.h"

#include <set>

namespace standins {

/// A cloud that lies in device/cloud.json.
class CloudStandIn : public platform::ICloudStorage, public base::Tracked {
public:
    /// The section "cloud" of the device's settings.
    struct Settings {
        static void Describe(base::TypeBuilder<Settings>& type);

        double delay = 0.1; ///< Seconds that a synchronisation takes.
        bool failing = false;
        bool signedIn = true;
    };

    bool IsAvailable() const override { return settings.signedIn; }
    std::string UserId() const override { return IsAvailable() ? "desktop-player" : ""; }
    std::string GetString(std::string_view key) const override;
    void SetString(std::string_view key, std::string text) override;
    void RemoveKey(std::string_view key) override;
    void Synchronize(base::Callback<bool> done) override { SynchronizeLater(std::move(done)); }

    Settings settings = ReadSettings<Settings>("cloud");

private:
    base::Routine SynchronizeLater(base::Callback<bool> done);
    bool Exchange();

    base::Json::Object texts; ///< The device's own copy.
    std::set<std::string> changedKeys;
};

} // namespace standins
