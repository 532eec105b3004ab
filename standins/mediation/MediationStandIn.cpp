/*
 * Plays the part of an ad SDK without a network: requests run as routines that wait a moment and
 * then answer through the callbacks of the ad's format. A load goes from Load to Fetch, which puts
 * the ad into `loaded`; Show takes it out again and hands it to Play or FailToDisplay. A banner's
 * ad stays in `loaded`, and OpenBannerIfDue puts up its screen once it is both wanted and loaded,
 * whichever comes first. The maps share the ad unit id as their key.
 */
#include "standins/mediation/MediationStandIn.h"

#include "base/Clock.h"
#include "base/Log.h"
#include "base/Wait.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Presenter.h"
#include "platform/Device.h"
#include "platform/bridge/Bridge.h"
#include "standins/device/DeviceSettings.h"

namespace standins {
namespace {

using base::Ref;
using engine::Button, engine::Label, engine::Named, engine::SceneObject;
using platform::AdFormat, platform::AdInfo;

// The format's value is the index, so the names must stay in the order of AdFormat, and a new
// format needs its name here.
const char* NameOf(AdFormat format) {
    constexpr const char* Names[] = {"INTER", "REWARDED", "APPOPEN", "BANNER"};
    return Names[static_cast<int>(format)];
}

MediationStandIn::Settings CurrentSettings() {
    return ReadSettings<MediationStandIn::Settings>("ads");
}

platform::AdError Failure(int code, std::string message) {
    return {code, std::move(message), {}, {}};
}

Ref<SceneObject> Open(const std::string& name) {
    const Ref<SceneObject> screen = engine::Template("templates/device/" + name).Instantiate();
    screen->KeepAcrossScenes();
    return screen;
}

/// What goes wrong in the app does not stop an ad.
void Tell(const auto& callback, const auto&... arguments) {
    base::CallAndLog([&] { callback(arguments...); });
}

// With 5 seconds in all and 4.2 left, the label counts 5, as parts of a second round up, and the
// bar is filled to 1 - 4.2 / 5 = 0.16. A unit of 0 seconds has nothing left from the start, so the
// division is not reached.
void ShowCountdown(const SceneObject& screen, double left, double seconds, bool rewarded) {
    const char* running = rewarded ? "Reward in {} s" : "Ends in {} s";
    const char* over = rewarded ? "Reward earned" : "Thanks for watching";
    Named<Label>(screen, "countdown")->SetText(left > 0 ? fmt::format(fmt::runtime(running), std::ceil(left)) : over);
    Named<engine::Image>(screen, "progress")->SetFill(left > 0 ? static_cast<float>(1 - left / seconds) : 1);
}

} // namespace

void MediationStandIn::Settings::Describe(base::TypeBuilder<Settings>& type) {
    type.Field("delay", &Settings::delay)
        .Field("revenue", &Settings::revenue)
        .Field("noFill", &Settings::noFill)
        .Field("noInterstitials", &Settings::noInterstitials)
        .Field("silent", &Settings::silent)
        .Field("failingDisplay", &Settings::failingDisplay);
}

void MediationStandIn::Unit::Describe(base::TypeBuilder<Unit>& type) {
    type.Field("format", &Unit::format).Field("seconds", &Unit::seconds);
}

void MediationStandIn::Install() {
    platform::Installed<platform::IMediationSdk>::Set(std::make_unique<MediationStandIn>());
    platform::Bridge::DefineClass("com.facebook.ads.AdSettings")
        .Define("setDataProcessingOptions", [](const platform::JavaArguments& arguments) {
            DeviceRecord("mediation")
                .Write(fmt::format("setDataProcessingOptions {} options, {}, {}", arguments.at(0).AsArray().size(),
                                   arguments.at(1).AsInt(), arguments.at(2).AsInt()));
        });
}

MediationStandIn::MediationStandIn() {
    engine::Resources::Reading("device/TestAds.json", [this] {
        base::JsonReader().Read(*engine::Resources::LoadJson("device/TestAds"), units);
    });
}

void MediationStandIn::InitializeSdk() {
    record.Write("InitializeSdk");
    Start();
}

base::Routine MediationStandIn::Start() {
    co_await base::RealSeconds(CurrentSettings().delay);
    // A second InitializeSdk starts a second routine; the exchange lets just the first to get here
    // report the start.
    if (!std::exchange(isInitialized, true))
        SdkInitialized();
}

void MediationStandIn::ShowMediationDebugger() {
    std::string status = isInitialized ? "Initialised\n" : "Not initialised\n";
    for (const auto& [id, unit] : units)
        status += fmt::format("\n{}  {}: {}", unit.format, id,
                              loaded.contains(id)       ? "loaded"
                              : loading[id].IsRunning() ? "loading"
                                                        : "idle");
    const Ref<SceneObject> screen = Open("MediationDebugger");
    Named<Label>(*screen, "status")->SetText(status);
    Named<Button>(*screen, "close")->Clicked += [screen] { screen->Destroy(); };
}

void MediationStandIn::Load(AdFormat format, const std::string& adUnitId) {
    Record("Load", adUnitId);
    // A load that comes while the unit's earlier one still runs starts nothing, so both get the
    // one answer.
    if (!loading[adUnitId].IsRunning())
        loading[adUnitId] = Fetch(format, adUnitId);
}

base::Routine MediationStandIn::Fetch(AdFormat format, std::string adUnitId) {
    // A load may come before the start is over and waits here. With a delay of 0.3 s, one asked
    // for together with InitializeSdk is answered after about 0.6 s.
    co_await base::Until([this] { return isInitialized; });
    co_await base::RealSeconds(CurrentSettings().delay);
    // A handler may ask for the next load at once.
    loading.erase(adUnitId);
    const Settings settings = CurrentSettings();
    const Unit* unit = units.Find(adUnitId);
    const platform::AdCallbacks& callbacks = Callbacks(format);
    // The causes are tried in this order and the first one answers: an unknown unit asked for
    // offline gives -5603, not -1009. `silent` comes after the erase above, so a unit whose load
    // got no answer can be loaded again.
    if (settings.silent)
        co_return;
    if (!unit || unit->format != NameOf(format))
        co_return callbacks.LoadFailed(adUnitId, Failure(-5603, "Unknown ad unit"));
    if (!platform::Device::Current().isOnline)
        co_return callbacks.LoadFailed(adUnitId, Failure(-1009, "No network"));
    if (settings.noFill || (settings.noInterstitials && format == AdFormat::Interstitial))
        co_return callbacks.LoadFailed(adUnitId, Failure(204, "No fill"));
    const AdInfo ad{adUnitId, "Test Network", "test-creative", "", unit->format, settings.revenue};
    loaded[adUnitId] = ad;
    // The screen goes up before Loaded is told, but its revenue waits a frame in PayForBanner and
    // so is reported after it.
    if (format == AdFormat::Banner)
        OpenBannerIfDue(adUnitId);
    callbacks.Loaded(adUnitId, ad);
}

bool MediationStandIn::IsReady(AdFormat format, const std::string& adUnitId) const {
    return loaded.contains(adUnitId) && loaded.at(adUnitId).adFormat == NameOf(format);
}

void MediationStandIn::Show(AdFormat format, const std::string& adUnitId, const std::string& placement) {
    Record("Show", adUnitId + " " + placement);
    const bool wasReady = IsReady(format, adUnitId);
    // The ad is used up even if it then cannot be shown, so the next show needs a new load.
    // `wasReady` must be read before this line, which empties the entry.
    AdInfo ad = std::exchange(loaded[adUnitId], {});
    loaded.erase(adUnitId);
    ad.placement = placement;
    if (wasReady && !playing.IsRunning() && !CurrentSettings().failingDisplay)
        playing = Play(format, ad);
    else
        FailToDisplay(format, adUnitId);
}

base::Routine MediationStandIn::FailToDisplay(AdFormat format, std::string adUnitId) {
    // The failure is told a frame later, so the app's handler does not run inside its own call of
    // Show.
    co_await base::NextFrame();
    Callbacks(format).DisplayFailed(adUnitId, Failure(-4205, "The ad could not be displayed"));
}

base::Routine MediationStandIn::Play(AdFormat format, AdInfo ad) {
    co_await base::NextFrame();
    const platform::AdCallbacks& callbacks = Callbacks(format);
    const std::string id = ad.adUnitIdentifier;
    const Ref<SceneObject> screen = Open("TestAd");
    Named<Button>(*screen, "visit")->Clicked += {this, [&callbacks, id, ad] { callbacks.Clicked(id, ad); }};
    Named<Button>(*screen, "close")->Clicked += [screen] { screen->Destroy(); };
    // Called directly, a handler that throws would end this routine before it had cleared
    // `playing` and reported Hidden.
    Tell(callbacks.Displayed, id, ad);
    Tell(callbacks.RevenuePaid, id, ad);

    const double seconds = units[id].seconds;
    const base::Stopwatch watched;
    bool isRewardDue = format == AdFormat::Rewarded;
    // Closing destroys the screen, which ends the loop. The close button works from the start, so
    // a rewarded ad of 5 s closed after 3 is hidden without a reward. Left open, it earns the
    // reward at the first frame with no time left, and the exchange keeps later frames from giving
    // it again.
    while (screen) {
        const double left = seconds - watched.Seconds();
        ShowCountdown(*screen, left, seconds, format == AdFormat::Rewarded);
        if (left <= 0 && std::exchange(isRewardDue, false))
            Tell(callbacks.RewardReceived, id, "reward");
        co_await base::NextFrame();
    }
    // Cleared before Hidden, as its handler may show the next ad at once, and Show turns that down
    // while `playing` runs.
    playing = {};
    callbacks.Hidden(id, ad);
}

void MediationStandIn::CreateBanner(const std::string& adUnitId) {
    Load(AdFormat::Banner, adUnitId);
}

void MediationStandIn::SetBannerBackgroundColor(const std::string& adUnitId, base::Color color) {
    banners[adUnitId].background = color;
}

void MediationStandIn::ShowBanner(const std::string& adUnitId) {
    Record("ShowBanner", adUnitId);
    banners[adUnitId].isWanted = true;
    OpenBannerIfDue(adUnitId);
}

void MediationStandIn::OpenBannerIfDue(const std::string& adUnitId) {
    Banner& banner = banners[adUnitId];
    if (!banner.isWanted || banner.screen || !IsReady(AdFormat::Banner, adUnitId))
        return;
    // A copy: the entry stays in `loaded`, so a hidden banner can be shown again without a load.
    // Each opening pays the revenue anew.
    const AdInfo ad = loaded[adUnitId];
    banner.screen = Open("TestBanner");
    Named<Button>(*banner.screen, "visit")->SetProperty("background", banner.background);
    Named<Button>(*banner.screen, "visit")->Clicked +=
        {this, [this, ad] { Callbacks(AdFormat::Banner).Clicked(ad.adUnitIdentifier, ad); }};
    PayForBanner(ad);
}

base::Routine MediationStandIn::PayForBanner(AdInfo ad) {
    co_await base::NextFrame();
    Callbacks(AdFormat::Banner).RevenuePaid(ad.adUnitIdentifier, ad);
}

void MediationStandIn::HideBanner(const std::string& adUnitId) {
    Record("HideBanner", adUnitId);
    banners[adUnitId].isWanted = false;
    if (const Ref<SceneObject> screen = std::exchange(banners[adUnitId].screen, {}))
        screen->Destroy();
}

void MediationStandIn::DestroyBanner(const std::string& adUnitId) {
    HideBanner(adUnitId);
    // Without this, a load under way could still put its ad into `loaded` after the erase.
    loading[adUnitId].Stop();
    loaded.erase(adUnitId);
}

} // namespace standins
