/*
 * Supplies banners for placements and routes the plug-in's events back to them. SetWaterfallsData
 * strips out videos before the base class builds on the entries, GetAdForPlacement makes a banner
 * from the next ready element and files it under a new identifier, and the static HandleAdEvent
 * passes each event to the current controller, whose Dispatch looks the banner up by that
 * identifier. Initialize must have run before events arrive, or they are logged as errors and
 * dropped.
 */
#include "sdk/crosspromo/formats/BannerController.h"

#include "base/Guid.h"
#include "base/ProcessState.h"
#include "sdk/core/logging/Log.h"
#include "sdk/crosspromo/CrossPromoService.h"
#include "sdk/crosspromo/formats/Banner.h"
#include "sdk/crosspromo/webview/WebViewPlugin.h"

namespace Halvern::CrossPromo {
namespace {

// The controller that receives events, set by Initialize and cleared by Deinitialize. The
// plug-in's listener is a static function and reaches the instance through it.
base::ProcessState<Ref<BannerController>> controller;
base::ProcessState<base::Vec2> supportedBannerSize;
base::ProcessState<bool> isPluginInitialized;

// The last dot must come after the last slash, so that a dot in a folder name does not count:
// "media/a.mp4" is a video, "media/a.mp4/poster" is not. The ending is compared exactly, in lower
// case and with nothing after it.
bool IsVideoAddress(std::string_view address) {
    const std::size_t name = address.find_last_of("/\\");
    const std::size_t dot = address.rfind('.');
    return dot != std::string_view::npos && (name == std::string_view::npos || dot > name) &&
           address.substr(dot) == ".mp4";
}

bool IsVideo(const ContentPtr& content) {
    const AssetPtr video = content ? content->VideoAsset() : nullptr;
    return video && IsVideoAddress(video->RemoteUri);
}

} // namespace

BannerController::BannerController(CrossPromoService& service) : AdUnitControllerBase(service), service(service) {}

void BannerController::Initialize() {
    *controller = this;
    GetSupportedBannerSize();
}

void BannerController::Deinitialize() {
    *controller = nullptr;
}

// A default vector means the size has not been set yet; the first call fills in 320 by 50 and
// later calls return the stored value.
base::Vec2 BannerController::GetSupportedBannerSize() {
    if (*supportedBannerSize == base::Vec2())
        *supportedBannerSize = base::Vec2(320, 50);
    return *supportedBannerSize;
}

void BannerController::SetWaterfallsData(const std::vector<WaterfallEntry>& entries) {
    std::vector<WaterfallEntry> pictures;
    // Each entry is copied, so the caller's list keeps its videos.
    for (WaterfallEntry entry : entries) {
        // An entry with contents loses only its videos: picture, video, picture leaves two, and an
        // entry of videos alone is dropped. An entry without contents is judged by its own video
        // address instead.
        if (!entry.contents.empty()) {
            std::erase_if(entry.contents, IsVideo);
            if (entry.contents.empty())
                continue;
        } else if (const auto* video = entry.contentAssetsUrl.Find(Content::VideoAssetKey);
                   video && IsVideoAddress(*video)) {
            continue;
        }
        pictures.push_back(std::move(entry));
    }
    AdUnitControllerBase::SetWaterfallsData(pictures);
}

std::shared_ptr<IAd> BannerController::GetAdForPlacement(const std::string& placement) {
    if (!IsAvailable())
        return nullptr;
    AdQueue* queue = FindQueue(placement);
    const AdDataPtr adData = queue ? queue->GetNextReadyQueueElement(true, true) : nullptr;
    if (!adData)
        return nullptr;
    // The plug-in is set up when the first banner is about to be made, once per process, so a run
    // without banners never starts it from here.
    if (!*isPluginInitialized) {
        WebViewPlugin::InitializeBanner();
        *isPluginInitialized = true;
    }
    auto banner =
        std::make_shared<Banner>(&service, base::NewGuid(), adData->localHostAssetUrl(), adData->localContentAssetUrl(),
                                 DisplayedAdInfo::FromAdData(adData, placement));
    // Filed before the caller can show it, since events find the banner only through this map. The
    // map also keeps the banner alive until its "unloaded" event, even if the caller lets go of
    // it.
    banners[banner->Identifier()] = banner;
    Log::InfoFormat("[CP] Add banner id to banners. Id: {0}.", banner->Identifier());
    Log::InfoFormat("[CP] Created banner ad with content at index {0} out of {1}.", adData->ContentIndex + 1,
                    adData->contents.size());
    return banner;
}

// The listener stays registered for the whole run, so an event can arrive after Deinitialize has
// cleared the controller.
void BannerController::HandleAdEvent(const std::string& adId, const std::string& eventId, const std::string& data) {
    const Ref<BannerController> current = *controller;
    if (!current) {
        Log::Error("[CP] Banner event received, but the controller is not set!");
        return;
    }
    current->Dispatch(adId, eventId, data);
}

void BannerController::Dispatch(const std::string& adId, const std::string& eventId, const std::string& data) {
    Log::InfoFormat("[CP] Native callback from banner ad. adId: {0}, eventId: {1}, data: {2}.", adId, eventId, data);
    const auto* found = banners.Find(adId);
    // A copy of the shared pointer, which keeps the banner alive through this call even when
    // "unloaded" removes it from the map.
    const std::shared_ptr<Banner> banner = found ? *found : nullptr;
    if (eventId == "click") {
        if (banner)
            banner->Click();
        else
            Log::ErrorFormat("[CP] Couldn't match banner on click event! Id: {0}.", adId);
    } else if (eventId == "hidden") {
        // Only logged, because Banner::Hide has raised Hidden already.
        Log::InfoFormat("[CP] Banner with id {0} hidden.", adId);
    } else if (eventId == "override") {
        // The view now belongs to another banner. The old one is only marked destroyed, as
        // unloading from here would go to the plug-in's current view.
        Log::Warning("[CP] You've shown another banner w/o properly destroying previous banner.");
        if (banner)
            banner->DestroyInternal();
        else
            Log::WarningFormat("[CP] Couldn't match banner on overriden event! Id: {0}.", adId);
    } else if (eventId == "unloaded") {
        if (banner) {
            Log::InfoFormat("[CP] Remove banner from banners. Id: {0}.", adId);
            banners.Remove(adId);
        } else {
            Log::WarningFormat("[CP] Couldn't match banner on unload event! Id: {0}.", adId);
        }
    } else if (eventId == "shown") {
        // The data holds a truth value as text: true reports the impression and raises Shown,
        // false raises ShowFailed and destroys the banner.
        if (banner)
            banner->OnBannerExecuted(ReadBooleanText(data));
        else
            Log::ErrorFormat("[CP] Couldn't match banner on shown event! Id: {0}.", adId);
    } else {
        Log::ErrorFormat("[CP] Unrecognized ad event {0} for banner with id {1} and data: {2}.", eventId, adId, data);
    }
}

} // namespace Halvern::CrossPromo
