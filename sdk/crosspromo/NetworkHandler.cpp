/*
 * Sends JSON posts and tracking pings over HTTP and repeats those that fail. Each retrying method
 * supplies a judge, a lambda that turns one answer into a verdict, while RetryInWindows does the
 * sending, the waiting and the giving up. Results come back through locals that the judge captures
 * by reference. The retrying methods pass a shared pointer to the handler into static coroutines,
 * so the handler lives until the request ends. The offline flag is common to all handlers, whereas
 * stored pings and the cancel flag belong to one. An answered ping also starts a routine that
 * resends a stored one.
 */
#include "sdk/crosspromo/NetworkHandler.h"

#include "base/Clock.h"
#include "base/ProcessState.h"
#include "engine/http/Http.h"
#include "platform/Device.h"
#include "sdk/core/Core.h"
#include "sdk/core/frame/IFrameHostService.h"
#include "sdk/core/logging/Log.h"

namespace Halvern::CrossPromo {
namespace {

using Failure = engine::HttpResponse::Failure;

base::ProcessState<bool> offline;

Task<> WaitSeconds(double seconds) {
    co_await base::Delay(seconds * 1000);
}

} // namespace

void CachedRequests::AddRequest(const std::string& url) {
    if (int(requests.size()) < Size)
        requests.push_back(url);
}

void CachedRequests::RemoveRequest(const std::string& url) {
    // The search runs from the back to find the newest match. A reverse iterator's base lies one
    // element past it, hence the step before base(): removing "a" from a, b, a erases the third
    // entry and leaves a, b.
    const auto found = std::find(requests.rbegin(), requests.rend(), url);
    if (found != requests.rend())
        requests.erase(std::next(found).base());
}

NullableText CachedRequests::ConsumeRequest() {
    if (requests.empty())
        return std::nullopt;
    // Moved out first, because pop_back destroys the element.
    std::string url = std::move(requests.back());
    requests.pop_back();
    return url;
}

bool NetworkHandler::Offline() {
    return *offline;
}

void NetworkHandler::SetOffline(bool value) {
    *offline = value;
}

bool NetworkHandler::IsNetworkNotReachable() {
    return !platform::Device::Current().isOnline;
}

// A base that ends in "/old?k=1#top" after its host, with the route "v2", keeps the host and ends
// in "/v2?k=1": the fragment is dropped and the missing slash added.
std::string NetworkHandler::ReplacePath(const std::string& baseUrl, const std::string& route) {
    const std::size_t scheme = baseUrl.find("://");
    const std::size_t hostStart = scheme == std::string::npos ? 0 : scheme + 3;
    // Starting past "://" keeps the scheme's own slashes from counting as the path. With no path,
    // query or fragment this is npos, and substr then takes the whole base.
    const std::size_t pathStart = baseUrl.find_first_of("/?#", hostStart);
    const std::string origin = baseUrl.substr(0, pathStart);
    std::string query;
    if (const std::size_t mark = baseUrl.find('?', hostStart); mark != std::string::npos)
        query = baseUrl.substr(mark, baseUrl.find('#', mark) - mark);
    return origin + (route.starts_with('/') ? route : "/" + route) + query;
}

// Not a coroutine itself: it takes the shared pointer now and hands it on. The handler must
// already be owned by a shared_ptr, or shared_from_this throws.
Task<NullableText> NetworkHandler::SendJsonPostAsync(std::string serverUrl, std::string apiRoute,
                                                     std::string payloadJson, std::string logPrefix, bool returnEarly) {
    return PostWithRetries(shared_from_this(), std::move(serverUrl), std::move(apiRoute), std::move(payloadJson),
                           std::move(logPrefix), returnEarly);
}

Task<NetworkHandler::Ending> NetworkHandler::RetryInWindows(std::shared_ptr<NetworkHandler> self,
                                                            engine::HttpRequest request, std::string logPrefix,
                                                            Judge judge, bool logRetries) {
    double window = RetryWindow;
    while (true) {
        // Read only between windows, so a cancel during the attempts or the cool-off waits until
        // the next window would begin. A cancel before the first window means that nothing is
        // sent.
        if (self->stopDownload)
            co_return Ending::Cancelled;
        const base::Stopwatch stopwatch;
        double delay = FirstRetryDelay;
        int attempt = 0;
        bool serverFailure = false;
        while (true) {
            // Time is checked before each attempt; a request under way is not cut short. If each
            // one fails at once, attempts fall at 0, 0.5, 1.5, 3.5, 7.5 and 15.5 seconds. The next
            // would come at 31.5, past the 30, so the window closes after six.
            if (stopwatch.Seconds() >= window) {
                // A window that saw a server failure is the last. Without one, windows follow each
                // other until the judge takes an answer or the handler is cancelled.
                if (serverFailure) {
                    Log::ErrorFormat("{0} Could not retrieve data from the server after {1} attempts. No further "
                                     "attempts will be made.",
                                     logPrefix, attempt);
                    co_return Ending::GaveUp;
                }
                Log::InfoFormat("{0} Could not retrieve data from the server after {1} attempts. Waiting {2} seconds "
                                "to try again.",
                                logPrefix, attempt, CoolOff);
                co_await WaitSeconds(CoolOff);
                break;
            }
            // The longer window applies from the next check onwards. With instant server failures
            // from the start, the twelfth attempt comes at 1,023.5 seconds and the thirteenth
            // would come at 2,047.5, so twelve are made.
            if (serverFailure)
                window = ServerFailureRetryWindow;
            if (++attempt > 1 && logRetries)
                Log::InfoFormat("{0} Querying {1} on retry attempt {2}.", logPrefix, request.url, attempt);
            const engine::HttpResponse response = co_await engine::Http::Send(request);
            // The judge is given the wait that would follow this attempt, so that it can log it.
            // An exception from the judge leaves the loop and reaches whoever awaits the task.
            switch (judge(response, attempt, delay)) {
            case Verdict::Taken:
                co_return Ending::Taken;
            case Verdict::ServerFailed:
                serverFailure = true;
                break;
            case Verdict::Retry:
                break;
            }
            co_await WaitSeconds(delay);
            delay *= 2;
        }
    }
}

Task<NullableText> NetworkHandler::PostWithRetries(std::shared_ptr<NetworkHandler> self, std::string serverUrl,
                                                   std::string apiRoute, std::string payloadJson, std::string logPrefix,
                                                   bool returnEarly) {
    engine::HttpRequest request;
    request.url = ReplacePath(serverUrl, apiRoute);
    request.method = "POST";
    request.headers["Content-Type"] = "application/json; charset=utf-8";
    request.body = payloadJson;
    Log::InfoFormat("{0} Sent at {1}, payload -> {2}.", logPrefix, serverUrl, payloadJson);
    NullableText body;
    // The captured locals live in this coroutine's frame, which stays suspended until
    // RetryInWindows ends, so the references hold across all attempts.
    const auto judge = [&](const engine::HttpResponse& response, int attempt, double delay) {
        if (response.failure == Failure::None) {
            SetOffline(false);
            const int status = response.status;
            // A 4xx answer would not change on repetition, so it is taken as final and the body
            // stays none.
            if (status >= 400 && status <= 499) {
                Log::ErrorFormat("{0} Request failed with status code {1}. No retry attempts will be made. Request "
                                 "sent:{2}. Response received:{3}",
                                 logPrefix, status, payloadJson, response.body);
                return Verdict::Taken;
            }
            if (status >= 500) {
                Log::ErrorFormat("{0} Request failed with status code {1}. This failure is eligible for retry "
                                 "attempts. Request sent:{2}. Response received:{3}. Waiting {4} seconds to retry.",
                                 logPrefix, status, payloadJson, response.body, delay);
                return Verdict::ServerFailed;
            }
            if (status >= 200 && status <= 299) {
                if (status == 204)
                    Log::InfoFormat("{0} Queue request was successful, but no content has been received.", logPrefix);
                else {
                    Log::InfoFormat("{0} JSON RESPONSE {1}", logPrefix, response.body);
                    body = response.body;
                }
                return Verdict::Taken;
            }
            // Reached by statuses below 200 and by 3xx. They are repeated, but do not count as
            // server failures and so do not lengthen the window.
            Log::WarningFormat("{0} Could not fetch data from server on attempt {1}. Http return code: {2}. "
                               "Waiting {3} seconds to retry.",
                               logPrefix, attempt, status, delay);
            return Verdict::Retry;
        }
        SetOffline(true);
        if (response.failure == Failure::Connection || response.failure == Failure::TimedOut ||
            response.failure == Failure::Cancelled) {
            Log::InfoFormat(response.failure == Failure::Connection ? "{0} No connection to the server."
                                                                    : "{0} The request has timed out.",
                            logPrefix);
            // Taken here only stops the loop: the body is still none, which is how the caller
            // learns of the failure.
            return returnEarly ? Verdict::Taken : Verdict::Retry;
        }
        Log::WarningFormat("{0} Unknown error: {1}.", logPrefix, response.error);
        return Verdict::Taken;
    };
    // Giving up has already been logged in the loop, so only a cancel is reported here. In both
    // cases the body is none.
    if (co_await RetryInWindows(self, std::move(request), logPrefix, judge, true) == Ending::Cancelled)
        Log::InfoFormat("{0} The request has been cancelled.", logPrefix);
    co_return body;
}

Task<NullableText> NetworkHandler::SendJsonPostAsyncNoRetries(std::string serverUrl, std::string apiRoute,
                                                              std::string payloadJson, std::string logPrefix) {
    // This coroutine is a member and its frame holds only a bare this, so the local pointer keeps
    // the handler alive across the wait.
    const std::shared_ptr<NetworkHandler> keep = shared_from_this();
    engine::HttpRequest request;
    request.url = ReplacePath(serverUrl, apiRoute);
    request.method = "POST";
    request.headers["Content-Type"] = "application/json; charset=utf-8";
    request.body = payloadJson;
    // One attempt, whose outcome leaves the offline flag as it was.
    const engine::HttpResponse response = co_await engine::Http::Send(request);
    if (response.failure == Failure::Connection) {
        Log::InfoFormat("{0} No connection to the server.", logPrefix);
        co_return std::nullopt;
    }
    if (response.failure != Failure::None) {
        Log::WarningFormat("{0} The request has timed out.", logPrefix);
        co_return std::nullopt;
    }
    // Unlike PostWithRetries, this does not single out 204: the caller gets the body, even an
    // empty one, instead of none.
    if (response.status >= 200 && response.status <= 299)
        co_return response.body;
    if (response.status >= 500)
        Log::WarningFormat("{0} Request failed due to server error {1} Status code {2}", logPrefix, response.body,
                           response.status);
    else if (response.status >= 400)
        Log::ErrorFormat("{0} Request failed due to request error {1} Status code {2}", logPrefix, response.body,
                         response.status);
    else
        Log::ErrorFormat("{0} Request failed due to unknown error {1} Status code {2}", logPrefix, response.body,
                         response.status);
    co_return std::nullopt;
}

Task<bool> NetworkHandler::SendGetAsync(std::string url, std::string logPrefix) {
    return GetWithRetries(shared_from_this(), std::move(url), std::move(logPrefix));
}

// A ping is stored once however often it fails, and taken back when it gets through, so that it is reported once.
Task<bool> NetworkHandler::GetWithRetries(std::shared_ptr<NetworkHandler> self, std::string url,
                                          std::string logPrefix) {
    engine::HttpRequest request;
    request.url = url;
    bool stored = false;
    bool delivered = false;
    const auto judge = [&](const engine::HttpResponse& response, int, double) {
        if (response.failure == Failure::None) {
            SetOffline(false);
            // Removal comes before the consumer starts; otherwise the consumer could pick up this
            // same ping and send it twice.
            if (std::exchange(stored, false))
                self->cachedRequests.RemoveRequest(url);
            self->StartCachedRequestsConsumer();
            const int status = response.status;
            // Exactly 500 counts as delivered, so that it is not repeated.
            delivered = status < 400 || status == 500;
            // A 404 ends the request as undelivered, while a 503 is sent again in the longer
            // window.
            return status <= 500 ? Verdict::Taken : Verdict::ServerFailed;
        }
        // Other failures end the ping with an exception, without storing it or touching the
        // offline flag.
        if (response.failure != Failure::Connection && response.failure != Failure::TimedOut &&
            response.failure != Failure::Cancelled)
            throw base::Error(response.error);
        SetOffline(true);
        // The exchange makes the second and later failures of this ping skip the store.
        if (!std::exchange(stored, true))
            self->cachedRequests.AddRequest(url);
        if (response.failure == Failure::Connection)
            Log::Info("No connection to the server.");
        else
            Log::WarningFormat("{0} The request has timed out.", logPrefix);
        return Verdict::Retry;
    };
    co_await RetryInWindows(self, std::move(request), logPrefix, judge, false);
    co_return delivered;
}

// Without a frame host nothing starts, and the stored pings stay for a later answer to try again.
void NetworkHandler::StartCachedRequestsConsumer() {
    if (const auto host = Core::FrameHost())
        host->StartRoutine([self = shared_from_this()] { return CachedRequestsConsumerRoutine(self); });
}

// Sends one stored ping per run. Its answer passes through GetWithRetries, which starts the next
// run, so the list drains one by one until it is empty.
Routine NetworkHandler::CachedRequestsConsumerRoutine(std::shared_ptr<NetworkHandler> self) {
    const NullableText url = self->cachedRequests.ConsumeRequest();
    if (!url)
        co_return;
    // The ping has left the list by now; if it fails for lack of connection, GetWithRetries stores
    // it again.
    const Task<bool> sent = self->SendGetAsync(*url, "[Cached]");
    co_await base::Until([sent] { return sent.IsDone(); });
    co_await base::RealSeconds(0.5);
}

} // namespace Halvern::CrossPromo
