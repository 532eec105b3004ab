/*
 * Raises the click event that all targets share and, for the web target, follows the tracking
 * addresses before opening the promoted page. ClickTargetWeb::ExecuteClick awaits
 * HandleRedirectClickEvent for one address after another, passes the page through MayOpen and
 * finishes with the base ExecuteClick, which raises the event.
 */
#include "sdk/crosspromo/ClickTarget.h"

#include "base/ProcessState.h"
#include "engine/http/Http.h"
#include "platform/Device.h"
#include "sdk/core/logging/Log.h"
#include "sdk/crosspromo/Link.h"

namespace Halvern::CrossPromo {
namespace {

base::ProcessState<Event<const IAdInfo&>> click;

} // namespace

Event<const IAdInfo&>& ClickTarget::Click() {
    return *click;
}

// The result true tells the service that the click is handled, so it asks no further target.
Task<bool> ClickTarget::ExecuteClick(AdUnit, AdInfoPtr adInfo) {
    Click()(*adInfo);
    return base::CompletedTask(true);
}

Task<bool> ClickTarget::ExecuteClick(AdUnit, AdInfoPtr adInfo, std::string, std::vector<std::string>) {
    Click()(*adInfo);
    return base::CompletedTask(true);
}

// A loop of redirects or one without a Location ends as a failed tracking, so that the click itself still goes on.
Task<NullableText> ClickTarget::HandleRedirectClickEvent(std::string url) {
    std::string current = url;
    for (int hop = 0;; ++hop) {
        engine::HttpRequest request;
        request.url = current;
        request.followRedirects = false;
        const engine::HttpResponse response = co_await engine::Http::Send(request);
        if (response.failure != engine::HttpResponse::Failure::None)
            throw base::Error(response.error);
        const int status = response.status;
        const std::optional<std::string> location = response.Header("Location");
        // hop counts the redirects already followed: at hop 19 the twentieth is still taken, while
        // at hop 20 another redirect falls through to the warning and yields none.
        if ((status == 301 || status == 302) && location && hop < MaximumRedirects) {
            // A store address is returned without being requested, so the caller can open it
            // itself.
            if (MatchStoreUrl(*location))
                co_return *location;
            current = *location;
            continue;
        }
        if (status == 200)
            Log::InfoFormat("[CP] Click tracking succeeded with response code {0}. Url: {1}",
                            engine::Http::ReasonName(status), current);
        else
            Log::WarningFormat("[CP] Click tracking failed with response code {0}. Url: {1}",
                               engine::Http::ReasonName(status), current);
        co_return std::nullopt;
    }
}

bool ClickTarget::MayOpen(const std::string& url) {
    if (url.empty())
        return false;
    if (Link::IsOpenable(url))
        return true;
    Log::WarningFormat("[CP] Will not open {0}: a promotion opens only web and store pages.", url);
    return false;
}

Task<bool> ClickTargetWeb::ExecuteClick(AdUnit adUnit, AdInfoPtr adInfo) {
    // A repeated click skips the tracking addresses, but it still opens the page and raises the
    // event.
    if (!adInfo->AlreadyClicked()) {
        const std::vector<std::string> clicks = adInfo->Clicks();
        for (const std::string& url : clicks) {
            const Task<NullableText> followed = HandleRedirectClickEvent(url);
            co_await followed;
        }
    }
    if (const std::string web = adInfo->WebUrl(); MayOpen(web))
        platform::Device::Current().OpenUrl(web);
    ClickTarget::ExecuteClick(adUnit, adInfo);
    co_return true;
}

} // namespace Halvern::CrossPromo
