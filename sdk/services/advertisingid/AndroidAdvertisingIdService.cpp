/*
 * Fetches the advertising identifier through a Java class and turns the answer into a consent
 * status. A call to GetAdvertisingIdInfoAsync opens one pending fetch, which later callers join,
 * and the Java answer comes back on the main thread to finish it. The cached status is updated on
 * success and on failure, and the event is raised when it changes. The consent view awaits the
 * same fetch and wraps its status as a view result.
 */
#include "sdk/services/advertisingid/AndroidAdvertisingIdService.h"

#include "sdk/core/Core.h"
#include "sdk/core/logging/Log.h"

namespace Halvern::AdvertisingId {

using namespace Privacy;

Task<AdvertisingIdInfo> AndroidAdvertisingIdService::GetAdvertisingIdInfoAsync() {
    Log::Info("AndroidAdvertisingIdService::GetAdvertisingIdInfo");
    if (pending)
        return pending->GetTask();
    // A copy of the source is kept because pending may be emptied before this method returns its
    // task.
    const base::CompletionSource<AdvertisingIdInfo> fetch = pending.emplace();
    try {
        FetchAdvertisingIdInfo();
    } catch (const platform::JavaError&) {
        // Like an answer that carries an error: the identifier is unavailable, not granted and not unknown.
        pending.reset();
        // The exchange stores the new status before the event, so a handler that reads the cached
        // status sees it; a second failure in a row raises nothing.
        if (std::exchange(cachedStatus, ConsentStatus::Unavailable) != ConsentStatus::Unavailable)
            ConsentStatusChanged(cachedStatus);
        fetch.SetError(std::current_exception());
    }
    return fetch.GetTask();
}

void AndroidAdvertisingIdService::FetchAdvertisingIdInfo() {
    Log::Info("AndroidAdvertisingIdService::FetchAdvertisingIdInfo");
    const JavaObjectPtr listener = JavaObject::Make();
    listener->Define("AdvertisingIdInfoReceived",
                     OnMainThread({this, &AndroidAdvertisingIdService::AdvertisingIdInfoReceived}));
    Bridge::Class(NativeClassName)->Call("fetchAdvertisingIdInfo", listener);
}

void AndroidAdvertisingIdService::AdvertisingIdInfoReceived(const JavaArguments& answer) {
    const bool limited = answer.at(0).AsBool();
    // The flag alone gives Denied or Granted. With the flag off, an empty id and an error text,
    // Granted becomes Unavailable; with the flag on, the same answer stays Denied.
    AdvertisingIdInfo info{true, answer.at(1).AsText(), limited ? ConsentStatus::Denied : ConsentStatus::Granted,
                           answer.at(2).AsText()};
    // A fetch that failed says nothing about what the player allows.
    if (!limited && info.Id.empty() && !info.ErrorMessage.empty())
        info.ConsentStatus = ConsentStatus::Unavailable;
    Log::InfoFormat("AndroidAdvertisingIdNativeProxy::AdvertisingIdInfoReceived isLimitAdTrackingEnabled: {0} id: {1} "
                    "errorMessage: {2}",
                    limited, info.Id, info.ErrorMessage);
    Log::InfoFormat("AndroidAdvertisingIdService::OnAdvertisingIdInfoReceived AdvertisingIdInfo.ConsentStatus: {0} "
                    "AdvertisingIdInfo.Id: {1}",
                    base::NameOf(info.ConsentStatus), info.Id);

    if (std::exchange(cachedStatus, info.ConsentStatus) != info.ConsentStatus)
        ConsentStatusChanged(cachedStatus);
    // Emptied before the result is set, so code resumed by the result that asks again starts a new
    // fetch instead of joining the finished one.
    if (const auto fetch = std::exchange(pending, std::nullopt))
        fetch->SetResult(info);
}

Task<ConsentViewResult> AdvertisingIdentifierConsentView::Show() {
    AdvertisingIdInfo info;
    try {
        info = co_await Core::GetService<IAdvertisingIdService>()->GetAdvertisingIdInfoAsync();
    } catch (const platform::JavaError& error) {
        // Reported as this view's error, so that the other views' answers still apply.
        Log::ErrorFormat("AdvertisingIdentifierConsentView cannot fetch the advertising identifier: {0}", error.what());
        co_return ConsentViewResult{std::string("The advertising identifier cannot be fetched. ") + error.what()};
    }
    ConsentViewResult result;
    result.Consents.push_back({ConsentType::AdvertisingIdentifier, "", info.ConsentStatus});
    co_return result;
}

Task<ConsentViewResult> AdvertisingIdentifierConsentView::ShowLegalConsentManagement() {
    // This is no coroutine, so the error is thrown at the call itself and not through a returned
    // task.
    throw base::NotSupportedError("The advertising identifier is managed in the device's settings.");
}

} // namespace Halvern::AdvertisingId
