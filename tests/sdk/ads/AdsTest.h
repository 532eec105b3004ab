#pragma once

#include "base/Files.h"
#include "base/text/Text.h"
#include "engine/scene/Resources.h"
#include "sdk/ads/AdTypes.h"
#include "sdk/ads/IAdvertisementsService.h"
#include "sdk/ads/StateEventBase.h"
#include "sdk/services/ServicesTypes.h"
#include "standins/StandIns.h"
#include "standins/device/DeviceRecord.h"
#include "tests/sdk/core/SdkProgram.h"

namespace Halvern::Advertisements {

/// A cross-promotion provider that always fills and whose ads end at once.
class HouseAds : public StateEventBase,
                 public IAdUnitProvider<IInterstitialAdResult>,
                 public ICrossPromoProvider,
                 public IDummyProvider {
public:
    void Initialize() override {}
    void Deinitialize() override {}
    void Prepare(const std::string&) override { SetState(AdState::Ready); }
    bool IsReady() const override { return State() == AdState::Ready; }
    double ExpectedRevenue() const override { return 0; }
    std::shared_ptr<IInterstitialAdResult> CurrentResult() override { return result; }
    void AddTrackingParameter(const std::string&, const std::string& value) override { reason = value; }

    void Show(const std::string& placement) override {
        // The result exists before the states change, so whoever reacts to Finished can already
        // read it. Both states pass within this one call.
        result = std::make_shared<InterstitialAdResult>(placement);
        result->WasSuccess = true;
        SetState(AdState::Showing);
        SetState(AdState::Finished);
    }

    std::shared_ptr<IInterstitialAdResult> result;
    std::string reason;
};

/// The advertising service as shipped, on the stand-ins.
class AdsTest : public testing::Test {
protected:
    using Lines = std::vector<std::string>;

    // Writes the settings before each test body, so a test does not inherit the network of the one
    // before it.
    AdsTest() { SetNetwork(""); }

    /// Changes the shipped configuration, before Start.
    void Change(std::string_view from, std::string_view to) {
        // A missing text fails the test, but the assertion leaves just this method and the test
        // body runs on. When found, the text is replaced wherever it occurs.
        ASSERT_NE(config.find(from), config.npos) << from;
        config = base::ReplaceAll(config, from, to);
    }
    void AddSetting(std::string_view setting) {
        // The setting goes in front of an existing key, so it needs no comma of its own.
        Change(R"("adUnitConfigs")", fmt::format(R"({}, "adUnitConfigs")", setting));
    }

    void OnDevice(const char* file, std::string_view text) {
        base::ReplaceFile(program.DataFolder() + "/device/" + file, text);
    }
    void SetNetwork(std::string_view settings) {
        // Doubled braces are literal ones in the format: "noFill": true becomes {"ads": {"noFill":
        // true}}.
        OnDevice("settings.json", fmt::format(R"({{"ads": {{{}}}}})", settings));
    }

    void Start(double seconds = 2) {
        program.Ship(config);
        AfterFirstSceneLoad();
        service = Core::GetService<IAdvertisementsService>();
        interstitial = service->GetInterstitialController();
        rewarded = service->GetRewardedController();
        banner = service->GetBannerController();
        service->FullscreenAdShown += [this](bool covered) { events.push_back(covered ? "covered" : "uncovered"); };
        // Time moves after the subscription above, so covering during these seconds is recorded
        // too.
        program.StepSeconds(seconds);
    }

    void CloseAd() {
        program.Tap("TestAd/close");
        program.Step(2);
    }

    static Lines Calls(std::string_view prefix) {
        Lines calls = standins::DeviceRecord("mediation").Lines();
        // The match is by prefix, so "Load" takes in any call whose name starts that way, while
        // "Show " with its space excludes longer names.
        std::erase_if(calls, [&](const std::string& call) { return !call.starts_with(prefix); });
        return calls;
    }

    // Declared before program and therefore destroyed after it, so callbacks raised while the
    // program ends still have a list to write to.
    Lines events;
    Ref<IAdvertisementsService> service;
    Ref<IInterstitialController> interstitial;
    Ref<IRewardedController> rewarded;
    Ref<IBannerController> banner;
    test::SdkProgram program{[](const ModuleTypes& types) {
        standins::InstallStandIns();
        RegisterServicesTypes();
        RegisterAdTypes();
        types.Class<HouseAds, IAdUnitProvider<IInterstitialAdResult>, ICrossPromoProvider, IDummyProvider>(
            "Test.HouseAds");
    }};
    std::string config = engine::Resources::LoadBytes("Core/config.json");
};

} // namespace Halvern::Advertisements
