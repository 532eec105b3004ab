/*
 * Takes the more-games page from download to closing: a show fetches the page, hands its local
 * path and whitelist text to the web-view plug-in, and the plug-in's events come back through a
 * static handler to the running controller. The records in adInfos, keyed by the app ids that the
 * page reports, serve the whitelist, clicks and impressions. isDisplaying covers a show from the
 * start of the download until it fails or the page closes, while isCurrentlyDisplayingFullscreenAd
 * turns true only when the page reports that it is shown. Page data must be set before an ad can
 * be handed out.
 */
#include "sdk/crosspromo/moregames/MoreGamesController.h"

#include "base/Guid.h"
#include "base/ProcessState.h"
#include "base/text/Numbers.h"
#include "base/text/Text.h"
#include "base/types/TypeName.h"
#include "platform/CrossPromotionPlugin.h"
#include "sdk/core/Core.h"
#include "sdk/core/assets/IAssetsService.h"
#include "sdk/core/json/Json.h"
#include "sdk/core/logging/Log.h"
#include "sdk/crosspromo/CrossPromoService.h"
#include "sdk/crosspromo/moregames/MoreGamesRecords.h"
#include "sdk/crosspromo/webview/WebViewPlugin.h"

#include <fmt/ranges.h>

namespace Halvern::CrossPromo {
namespace {

namespace events = platform::crosspromotion::events;

// The plug-in's events reach a static handler that has no object of its own, so it finds the
// controller here; null while none is running.
base::ProcessState<Ref<MoreGamesController>> running;

/// The path of the downloaded page. A late answer, after the time-out, is ignored.
Task<std::string> DownloadPage(std::string url, double timeoutSeconds) {
    // The download callbacks and the timer each hold a copy of this source, so an answer may still
    // arrive after the coroutine has ended. Without an assets service only the timer can complete
    // it, and the wait ends as cancelled.
    const base::CompletionSource<std::string> download;
    if (const auto assets = Core::GetService<Assets::IAssetsService>()) {
        assets->DownloadTemporaryResource(
            url, 1, {},
            [download](Assets::IAssetFileDownloadRequest& file) { download.SetResult(file.DestinationPath()); },
            [download](Assets::IAssetFileDownloadRequest& file) {
                download.SetError(std::make_exception_ptr(
                    base::Error(fmt::format("Download failed: {} (HTTP {})", file.Error(), file.StatusCode()))));
            });
    }
    const base::CancellationSource timer;
    // The limit is in seconds and the timer counts milliseconds, so 5 becomes 5000. Cancelling
    // ends the wait with CancelledError, which ShowMoreGames handles apart from a failed download.
    timer.CancelAfter(timeoutSeconds * 1000);
    timer.Token().WhenCancelled([download] { download.Cancel(); });
    const Task<std::string> downloaded = download.GetTask();
    co_return co_await downloaded;
}

/// None for a text that is no such record.
template <class Record>
std::shared_ptr<Record> ReadEvent(const std::string& data) {
    try {
        return Json::DeserializeFromString<std::shared_ptr<Record>>(data);
    } catch (const std::exception&) {
        return nullptr;
    }
}

} // namespace

Ref<MoreGamesController> MoreGamesController::Current() {
    return *running;
}

void MoreGamesController::Initialize() {
    *running = this;
    service = Core::GetService<CrossPromoService>();
}

void MoreGamesController::Deinitialize() {
    // Cleared only while it still names this controller, so a late shutdown does not unregister
    // another one initialized since.
    if (running->Get() == this)
        *running = nullptr;
    isCurrentlyDisplayingFullscreenAd = false;
}

std::shared_ptr<IAd> MoreGamesController::GetAdForPlacement(const std::string&) {
    if (contentUrl.empty())
        return nullptr;
    // A destroyed ad refuses to show, so it is replaced by one with a fresh id.
    if (!currentAd || currentAd->IsDestroyed())
        currentAd = std::make_shared<MoreGames>(base::NewGuid());
    return currentAd;
}

void MoreGamesController::SetMoreGamesData(const std::string& url, const OrderedMap<std::string, AdInfoPtr>& infos) {
    // An empty address leaves the earlier page and records in use; the two are replaced together
    // or not at all.
    if (url.empty()) {
        Log::ErrorFormat("{0} Empty content url!", LogPreamble);
        return;
    }
    contentUrl = url;
    adInfos = infos;
}

// The page is fetched again at every show, from the cache when it is there, and never over plain http.
Task<> MoreGamesController::ShowMoreGames() {
    if (isDisplaying) {
        Log::WarningFormat("{0} The More Games ad is already being displayed. Calling {1} method while it is displayed "
                           "won't do anything.",
                           LogPreamble, "ShowMoreGames");
        co_return;
    }
    // IsDownloaded reads this path, so it answers false until the new download is done.
    // isDisplaying is set before the first wait, which makes a second call during the download
    // return above.
    hostHtmlLocalPath.clear();
    isDisplaying = true;
    try {
        const Task<std::string> downloaded =
            DownloadPage(base::ReplaceAll(contentUrl, "http://", "https://"), DownloadTimeoutSeconds);
        hostHtmlLocalPath = co_await downloaded;
        // The filter is asked after the download, so the list describes the apps as they are when
        // the page opens.
        const std::string contents = WebViewPlugin::ContentsJson({{WhitelistKey, CheckLocalFilter()}});
        Log::InfoFormat("{0} Opening MoreGames, about to Call native, path={1}.", LogPreamble, hostHtmlLocalPath);
        Log::InfoFormat("{0} Transfer content {1}.", LogPreamble, contents);
        WebViewPlugin::ShowMoreGames(currentAd ? currentAd->Uid() : "", hostHtmlLocalPath, contents);
        WebViewPlugin::SetMoreGamesListener(AndroidCallbackHandler(&MoreGamesController::HandleAdEvent));
        if (currentAd)
            currentAd->isHiddenTemporarily = false;
    } catch (const base::CancelledError&) {
        // Failures are caught here and do not reach the caller's task. MoreGames::Show therefore
        // sees no exception and does not raise ShowFailed a second time.
        Log::WarningFormat("{0} Download timed out after {1}s", LogPreamble, DownloadTimeoutSeconds);
        if (currentAd)
            currentAd->InvokeShowFailed();
        isDisplaying = false;
    } catch (...) {
        Log::ErrorFormat("{0} Download error: {1}", LogPreamble, std::current_exception());
        if (currentAd)
            currentAd->InvokeShowFailed();
        isDisplaying = false;
    }
}

// An app is listed when the service refuses to show its ad. With records a, b and c, of which only
// b may be shown, the text is "a, c"; without a service it is empty.
std::string MoreGamesController::CheckLocalFilter() {
    std::vector<std::string> installed;
    for (const auto& [id, info] : adInfos) {
        if (service && !service->CanShowAd(GetArgsFromString(id)))
            installed.push_back(id);
    }
    return fmt::format("{}", fmt::join(installed, ", "));
}

AdFilterArgs MoreGamesController::GetArgsFromString(const std::string& id) {
    AdFilterArgs args;
    // The page knows an app by a single key, so that key fills both ids.
    args.bundleId = id;
    args.numericId = id;
    return args;
}

void MoreGamesController::HandleAdEvent(const std::string& adId, const std::string& eventId, const std::string& data) {
    const Ref<MoreGamesController> controller = Current();
    if (!controller)
        return;
    Log::InfoFormat("{0} More Games callback eventId:{1} data:{2}  adId:{3}.", LogPreamble, eventId, data, adId);
    if (eventId == events::Click) {
        controller->OnClick(data);
    } else if (eventId == events::Hidden) {
        controller->OnHidden(false);
    } else if (eventId == events::Impression) {
        controller->OnImpression(data);
    } else if (eventId == events::Shown) {
        // A text that is not a boolean is only logged and leaves the display state as it was.
        if (const std::optional<bool> success = base::ParseBool(data))
            controller->OnShown(*success);
        else
            Log::ErrorFormat("{0} Shown error parsing parameter {1}.", LogPreamble, data);
    } else {
        Log::ErrorFormat("{0} Unknown event {1} for ad {2} with data {3}.", LogPreamble, eventId, adId, data);
    }
}

void MoreGamesController::OnShown(bool success) {
    Log::InfoFormat("{0} More Games shown with result of {1}.", LogPreamble, base::ToText(success));
    isCurrentlyDisplayingFullscreenAd = success;
    // A failed opening gets no closing event to rely on, so the guard is released here and another
    // show can start. After a success it stays set until OnHidden. The ad is kept in both cases.
    if (!success)
        isDisplaying = false;
    if (currentAd)
        success ? currentAd->InvokeShown() : currentAd->InvokeShowFailed();
}

// The ad is gone before its Hidden is heard, so that whoever asks for the next one in that handler gets a new ad.
void MoreGamesController::OnHidden(bool isTemporaryHide) {
    // Cleared before the temporary case below, because ShowMoreGames would otherwise only warn and
    // return. A temporary hide keeps the same ad; the page's own Hidden event is passed on as a
    // final one.
    isDisplaying = false;
    Log::InfoFormat("{0} OnHidden isTemporaryHide={1}.", LogPreamble, base::ToText(isTemporaryHide));
    if (isTemporaryHide) {
        ShowMoreGames();
        return;
    }
    const std::shared_ptr<MoreGames> ad = std::exchange(currentAd, nullptr);
    isCurrentlyDisplayingFullscreenAd = false;
    if (ad) {
        ad->Destroy();
        ad->InvokeHidden();
    }
}

// Text from a downloaded page that does not read is dropped here, so that it never reaches the plug-in's caller.
void MoreGamesController::OnClick(const std::string& data) {
    Log::InfoFormat("{0} Registered click {1}.", LogPreamble, data);
    const auto click = ReadEvent<MoreGamesClickCallbackData>(data);
    if (!click) {
        Log::ErrorFormat("{0} error deserializing callback data {1}.", LogPreamble, data);
        return;
    }
    // The task is not awaited, so the ad's Clicked event does not wait for the click target to
    // finish. HandleClick takes the id by value because the record read here is gone once this
    // method returns.
    HandleClick(click->platformId);
    if (currentAd)
        currentAd->InvokeClick();
}

void MoreGamesController::OnImpression(const std::string& data) {
    Log::InfoFormat("{0} Registered impression {1}.", LogPreamble, data);
    const auto impression = ReadEvent<MoreGamesImpressionCallbackData>(data);
    if (!impression) {
        Log::ErrorFormat("{0} Encountered error deserializing callback data {1}.", LogPreamble, data);
        return;
    }
    HandleImpression(impression->platformIds);
}

Task<> MoreGamesController::HandleClick(std::string productId) {
    try {
        const AdInfoPtr* found = adInfos.Find(productId);
        if (!found) {
            Log::ErrorFormat("{0} Could not find click target for {1}.", LogPreamble, productId);
            co_return;
        }
        // The record is held by its own pointer, since SetMoreGamesData may replace the map during
        // the wait below and leave the found entry dangling.
        const AdInfoPtr record = *found;
        // The installed flag is refreshed just before the click target gets the record; without a
        // filter it keeps its last value.
        if (IAdFilter* filter = service ? service->AdFilter() : nullptr)
            record->SetIsInstalled(!filter->IsTargetAppNotInstalled(GetArgsFromString(productId)));
        Log::InfoFormat("{0} Will await HandleClick {1}.", LogPreamble, productId);
        if (!clickTarget)
            throw base::InvalidOperationError("There is no click target.");
        // Only a click that the target confirms with true marks the record as clicked.
        const Task<bool> clicked = clickTarget->ExecuteClick(AdUnit::MoreGames, record);
        if (co_await clicked)
            record->SetAlreadyClicked(true);
        adInfos[productId] = record;
    } catch (const std::exception& error) {
        // OnClick ignores the task, so an error that is not logged here would go unnoticed.
        Log::ErrorFormat("{0} Exception of type {1} message {2} when calling HandleClickTracking for product {3}.",
                         LogPreamble, base::TypeName(typeid(error)), error.what(), productId);
    }
}

// The addresses are pinged as the server gave them, without macros, and each app once.
void MoreGamesController::HandleImpression(const std::vector<std::string>& ids) {
    Log::InfoFormat("{0} Impression data count = {1} first item {2}.", LogPreamble, ids.size(),
                    ids.empty() ? std::string() : ids.front());
    for (const std::string& id : ids) {
        // The try block sits inside the loop so that one failing app does not keep the remaining
        // ones from being counted.
        try {
            const AdInfoPtr* found = adInfos.Find(id);
            if (!found) {
                Log::ErrorFormat("{0} Could not find analytics data for {1}.", LogPreamble, id);
                continue;
            }
            const AdInfoPtr record = *found;
            if (record->AlreadyImpressed())
                continue;
            if (!service)
                throw base::InvalidOperationError("There is no cross-promotion service.");
            service->ExecuteImpression(record, record->Impressions(), false);
            // Set after the call has returned, so an impression that threw stays unmarked and is
            // tried again at the page's next report. An id listed twice in one event is skipped
            // the second time.
            record->SetAlreadyImpressed(true);
            adInfos[id] = record;
        } catch (const std::exception& error) {
            Log::ErrorFormat("{0} Exception of type {1} message {2} when calling HandleImpressionTracking {3}.",
                             LogPreamble, base::TypeName(typeid(error)), error.what(), id);
        }
    }
}

} // namespace Halvern::CrossPromo
