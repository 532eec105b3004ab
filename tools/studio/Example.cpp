// How an app starts the studio framework and shows a rewarded ad. The loopback server stands in for the backend, and
// the driver for the player. Usage: studio_example DATA_FOLDER

#include "base/Files.h"
#include "engine/render/Bitmap.h"
#include "engine/storage/Folders.h"
#include "standins/StandIns.h"
#include "standins/server/LoopbackServer.h"
#include "studio/Mossel.h"
#include "studio/ads/AdsNetworkMediationSdk.h"
#include "studio/ads/MosselAdsManager.h"
#include "tools/drive/driver/Driver.h"

using namespace mossel;

namespace {

// Every value is a quoted string, numbers included. The network_iid "mediation" has to match the
// name that StartApp passes to SetIdForAd, and "reward" is the key that main reads when it pays
// out coins.
constexpr char Configuration[] = R"({
  "app_id": "example", "config_ts": "1", "adn_ts": "1", "cdn_ts": "1", "meta_ts": "1",
  "networks": [
    {"network_id": "1", "network_iid": "mediation", "type_id": "1", "type_iid": "interstitial", "weight": "1"},
    {"network_id": "1", "network_iid": "mediation", "type_id": "2", "type_iid": "video", "weight": "1"}
  ],
  "content": [
    {"name": "crosspromo_farm", "type": "video", "file": "farm.mp4", "url": "https://store.test/farm", "limit": "3",
     "filets": "1", "metats": "1"},
    {"name": "crosspromostatic_farm", "type": "image", "file": "farm.png", "filets": "1", "metats": "1"}
  ],
  "meta": [
    {"key": "show_type", "value": "1"}, {"key": "interstitial_first_boot", "value": "30"},
    {"key": "interstitial_delay", "value": "90"}, {"key": "interstitial_shop_delay", "value": "-1"},
    {"key": "reward", "value": "25"}
  ]
})";

// Handed to the driver as its boot function, so main never calls it directly. The routes, types
// and ad ids are all set up before Initialize, which comes last.
void StartApp() {
    using Ads::Networks::AdsUnits, Ads::Networks::MediationSdk::AdsNetworkMediationSdk;
    // Without settings of its own, a driven program is served no interstitials.
    base::ReplaceFile(engine::Folders::Device() + "/settings.json", "{}");
    standins::InstallStandIns();
    standins::LoopbackServer::Route("content.mossel.test/example/config.json",
                                    [](auto&) { return standins::ServerResponse{Configuration}; });
    const std::string still = engine::Bitmap::Filled(4, 4, base::Color::Green).EncodePng();
    // The lambda keeps its own copy of the encoded image, because a request can arrive after
    // StartApp has returned and its local is gone.
    standins::LoopbackServer::Route("content.mossel.test/farm.png", [still](auto&) {
        return standins::ServerResponse{still, "image/png"};
    });

    RegisterMosselTypes();
    AdsNetworkMediationSdk::SetIdForAdUnit(AdsUnits::Interstitial, "test-interstitial");
    AdsNetworkMediationSdk::SetIdForAdUnit(AdsUnits::Rewarded, "test-rewarded");
    MosselAdsManager::SetIdForAd("mediation", typeid(AdsNetworkMediationSdk));
    Mossel::Initialize("example", false);
}

} // namespace

int main(int count, char** arguments) {
    if (count != 2) {
        fmt::print(stderr, "Usage: studio_example DATA_FOLDER\n");
        return EXIT_FAILURE;
    }
    drive::Driver player({.dataFolder = arguments[1], .boot = StartApp});
    player.Start();

    // The reward callback holds this by reference, so it is declared outside the if block and
    // outlives the steps during which the callback may run.
    int coins = 0;
    // If no rewarded video becomes ready, the block is skipped, coins stays 0 and the program
    // exits with a failure.
    if (player.StepUntil(MosselAdsManager::HasRewardedVideo)) {
        MosselAdsManager::ShowRewardedVideo([&] { coins += Mossel::GetMetadataValue("reward", 0); }, {});
        player.StepSeconds(6);
        player.Tap("TestAd/close");
    }
    player.Quit();
    fmt::print("Earned {} coins\n", coins);
    // The exit status lets a script check the whole path: a single reward of 25 prints "Earned 25
    // coins" and succeeds, while 0 coins fails.
    return coins > 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
