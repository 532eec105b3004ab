#pragma once

#include "engine/http/Http.h"
#include "sdk/core/Vocabulary.h"

#include <functional>

#include <memory>

namespace Halvern::CrossPromo {

/// Tracking addresses that could not be sent for lack of connection, newest first out.
class CachedRequests {
public:
    static constexpr int Size = 15;

    /// Dropped when full.
    void AddRequest(const std::string& url);
    /// Removes the most recently added one that equals it.
    void RemoveRequest(const std::string& url);
    NullableText ConsumeRequest();
    int Count() const { return int(requests.size()); }

private:
    std::vector<std::string> requests;
};

/// The module's way to the promotion server and the tracking addresses. Each request retries within a window of 30
/// seconds (1,800 once the server has failed), waiting 0.5 seconds and then twice as long each time, with 30 seconds of
/// rest between windows. Make one for each request, with make_shared, and keep it until the request is done.
class NetworkHandler : public std::enable_shared_from_this<NetworkHandler> {
public:
    static constexpr double FirstRetryDelay = 0.5;
    static constexpr double RetryWindow = 30;
    static constexpr double ServerFailureRetryWindow = 1800;
    static constexpr double CoolOff = 30;

    /// Raised when a request fails for lack of connection or by time-out; cleared by any answer.
    static bool Offline();
    static void SetOffline(bool value);
    /// The device itself reports no internet.
    static bool IsNetworkNotReachable();
    /// The base address's path gives way to the route; its scheme, host, port and query stay.
    static std::string ReplacePath(const std::string& baseUrl, const std::string& route);

    /// The body of a 2xx answer other than 204, or none. With returnEarly, a failed connection is not retried.
    Task<NullableText> SendJsonPostAsync(std::string serverUrl, std::string apiRoute, std::string payloadJson,
                                         std::string logPrefix, bool returnEarly = false);
    Task<NullableText> SendJsonPostAsyncNoRetries(std::string serverUrl, std::string apiRoute, std::string payloadJson,
                                                  std::string logPrefix);
    /// True when the ping was delivered. One that fails for lack of connection is kept and sent again later.
    Task<bool> SendGetAsync(std::string url, std::string logPrefix);
    /// The handler's requests give up at the start of their next window.
    void CancelRequests() { stopDownload = true; }

    const CachedRequests& StoredPings() const { return cachedRequests; }

private:
    /// What a request's caller makes of one answer: it is the last, it should be sent again, or the server failed.
    enum class Verdict { Taken, Retry, ServerFailed };
    enum class Ending { Taken, Cancelled, GaveUp };
    using Judge = std::function<Verdict(const engine::HttpResponse&, int attempt, double delay)>;

    /// Sends the request until the judge takes an answer, in the windows of retries that the class describes.
    static Task<Ending> RetryInWindows(std::shared_ptr<NetworkHandler> self, engine::HttpRequest request,
                                       std::string logPrefix, Judge judge, bool logRetries);
    static Task<NullableText> PostWithRetries(std::shared_ptr<NetworkHandler> self, std::string serverUrl,
                                              std::string apiRoute, std::string payloadJson, std::string logPrefix,
                                              bool returnEarly);
    static Task<bool> GetWithRetries(std::shared_ptr<NetworkHandler> self, std::string url, std::string logPrefix);
    static Routine CachedRequestsConsumerRoutine(std::shared_ptr<NetworkHandler> self);
    void StartCachedRequestsConsumer();

    bool stopDownload = false;
    CachedRequests cachedRequests;
};

} // namespace Halvern::CrossPromo
