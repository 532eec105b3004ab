#pragma once

#include "base/Routine.h"
#include "base/types/TypeBuilder.h"
#include "platform/IMediationSdk.h"
#include "standins/device/DeviceRecord.h"

#include <fmt/format.h>
#include <map>

namespace engine {
class SceneObject;
}

namespace standins {

/// A mediation SDK whose only network serves test ads, for the units in assets/device/TestAds.json. It writes what it
/// was sent to device/mediation.log.
class MediationStandIn : public platform::IMediationSdk, public base::Tracked {
public:
    /// The section "ads" of the device's settings, read anew for each request.
    struct Settings {
        static void Describe(base::TypeBuilder<Settings>& type);

        double delay = 0.3;     ///< Seconds that the start and each load take.
        double revenue = 0.012; ///< US dollars for each show.
        bool noFill = false;
        bool noInterstitials = false; ///< No fill for them alone.
        bool silent = false;          ///< Loads are never answered.
        bool failingDisplay = false;
    };

    struct Unit {
        static void Describe(base::TypeBuilder<Unit>& type);

        std::string format; ///< INTER, REWARDED, APPOPEN or BANNER.
        double seconds = 0; ///< How long a full-screen ad runs.
    };

    /// Installs it, along with the settings class of the Audience Network adapter.
    static void Install();
    MediationStandIn();

    void SetSdkKey(const std::string&) override { record.Write("SetSdkKey"); }
    void SetVerboseLogging(bool enabled) override { Record("SetVerboseLogging", enabled); }
    void SetExtraParameter(const std::string& key, const std::string& value) override {
        Record("SetExtraParameter", key + "=" + value);
    }
    void SetUserId(const std::string& userId) override { Record("SetUserId", userId); }
    void SetHasUserConsent(bool value) override { Record("SetHasUserConsent", value); }
    void SetDoNotSell(bool value) override { Record("SetDoNotSell", value); }
    void InitializeSdk() override;
    bool IsInitialized() const override { return isInitialized; }
    void ShowMediationDebugger() override;

    void Load(platform::AdFormat format, const std::string& adUnitId) override;
    bool IsReady(platform::AdFormat format, const std::string& adUnitId) const override;
    void Show(platform::AdFormat format, const std::string& adUnitId, const std::string& placement) override;

    void CreateBanner(const std::string& adUnitId) override;
    void SetBannerBackgroundColor(const std::string& adUnitId, base::Color color) override;
    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;
    void DestroyBanner(const std::string& adUnitId) override;

private:
    void Record(std::string_view call, const auto& argument) const {
        record.Write(fmt::format("{} {}", call, argument));
    }
    base::Routine Start();
    base::Routine Fetch(platform::AdFormat format, std::string adUnitId);
    base::Routine Play(platform::AdFormat format, platform::AdInfo ad);
    base::Routine FailToDisplay(platform::AdFormat format, std::string adUnitId);
    void OpenBannerIfDue(const std::string& adUnitId);
    base::Routine PayForBanner(platform::AdInfo ad);

    base::OrderedMap<std::string, Unit> units;
    DeviceRecord record{"mediation"};
    bool isInitialized = false;
    std::map<std::string, base::Routine> loading; ///< By ad unit id, like the rest.
    std::map<std::string, platform::AdInfo> loaded;
    struct Banner {
        bool isWanted = false;
        base::Color background = base::Color::Clear;
        base::Ref<engine::SceneObject> screen;
    };
    std::map<std::string, Banner> banners;
    base::Routine playing;
};

} // namespace standins
