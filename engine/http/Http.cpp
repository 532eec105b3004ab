/*
 * Sends HTTP requests in the background and hands each answer to a callback or a task. A request
 * goes from the caller's thread to the main thread, where Dispatch applies the delay and outages
 * of the local network if one is set, and then to a new thread that blocks in Transfer. Failures
 * found by Dispatch itself reach the callback without a thread being started.
 */
#include "engine/http/Http.h"

#include "base/ProcessState.h"
#include "base/Wait.h"
#include "base/text/Text.h"
#include "engine/http/Transfer.h"

#include <fmt/format.h>
#include <map>

namespace engine {
namespace {

using Failure = HttpResponse::Failure;

base::ProcessState<std::optional<LocalNetwork>> localNetwork;

// The delay is spent here and not in a server, so that it follows the program's clock.
base::Task<> Dispatch(HttpRequest request, base::CancellationToken token, std::function<void(HttpResponse)> done) {
    std::optional<LocalNetwork::Server> server;
    // A copy, because UseLocalNetwork may replace the value while this coroutine waits below.
    if (const std::optional<LocalNetwork> network = *localNetwork) {
        // The wait is cut off at the timeout: with a latency of 90 and a timeout of 60 it lasts 60
        // seconds and ends as TimedOut. Cancellation ends the wait early, so it is tested first.
        if (network->latency > 0)
            co_await base::WhenAny(base::Delay(std::min(network->latency, request.timeout) * 1000, token));
        if (token.IsCancelled())
            co_return done({Failure::Cancelled, "The request was cancelled."});
        if (network->latency >= request.timeout)
            co_return done({Failure::TimedOut, "The request timed out."});
        if (!network->isOnline())
            co_return done({Failure::Connection, "The network is not reachable."});
        server = network->server();
    }
    // Captures by value, since the coroutine's frame may be gone long before the thread has
    // finished.
    base::StartThread([=] { done(Transfer(request, server, token)); });
}

} // namespace

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
    // OnHeader in Transfer.cpp stores the names in lower case, so only the name asked for needs
    // converting.
    const std::string* value = headers.Find(base::ToLower(name));
    return value ? std::optional(*value) : std::nullopt;
}

void Http::Start(HttpRequest request, base::CancellationToken token, std::function<void(HttpResponse)> done) {
    base::PostToMainThread([=] { Dispatch(request, token, done); });
}

base::Task<HttpResponse> Http::Send(HttpRequest request, base::CancellationToken token) {
    const base::CompletionSource<HttpResponse> source;
    Start(std::move(request), std::move(token),
          [source](HttpResponse response) { source.SetResult(std::move(response)); });
    return source.GetTask();
}

// Dispatch reads this when a request's turn comes on the main thread, so a request that was
// started but not yet dispatched already uses the new network.
void Http::UseLocalNetwork(LocalNetwork network) {
    *localNetwork = std::move(network);
}

std::string Http::EscapeData(std::string_view text) {
    std::string escaped;
    for (const unsigned char c : text) {
        // The range test comes first so that a locale cannot make isalnum accept bytes from 0x80
        // up. In UTF-8, "a b/é" becomes "a%20b%2F%C3%A9".
        const bool unreserved = (c < 0x80 && std::isalnum(c)) || c == '-' || c == '.' || c == '_' || c == '~';
        escaped += unreserved ? std::string(1, char(c)) : fmt::format("%{:02X}", c);
    }
    return escaped;
}

std::string Http::ReasonName(int status) {
    static const std::map<int, const char*> names{
        {100, "Continue"},
        {101, "SwitchingProtocols"},
        {200, "OK"},
        {201, "Created"},
        {202, "Accepted"},
        {203, "NonAuthoritativeInformation"},
        {204, "NoContent"},
        {205, "ResetContent"},
        {206, "PartialContent"},
        {300, "MultipleChoices"},
        {301, "MovedPermanently"},
        {302, "Found"},
        {303, "SeeOther"},
        {304, "NotModified"},
        {305, "UseProxy"},
        {307, "TemporaryRedirect"},
        {308, "PermanentRedirect"},
        {400, "BadRequest"},
        {401, "Unauthorized"},
        {402, "PaymentRequired"},
        {403, "Forbidden"},
        {404, "NotFound"},
        {405, "MethodNotAllowed"},
        {406, "NotAcceptable"},
        {407, "ProxyAuthenticationRequired"},
        {408, "RequestTimeout"},
        {409, "Conflict"},
        {410, "Gone"},
        {411, "LengthRequired"},
        {412, "PreconditionFailed"},
        {413, "RequestEntityTooLarge"},
        {414, "RequestUriTooLong"},
        {415, "UnsupportedMediaType"},
        {416, "RequestedRangeNotSatisfiable"},
        {417, "ExpectationFailed"},
        {422, "UnprocessableEntity"},
        {426, "UpgradeRequired"},
        {429, "TooManyRequests"},
        {500, "InternalServerError"},
        {501, "NotImplemented"},
        {502, "BadGateway"},
        {503, "ServiceUnavailable"},
        {504, "GatewayTimeout"},
        {505, "HttpVersionNotSupported"},
    };
    const auto found = names.find(status);
    return found == names.end() ? std::to_string(status) : found->second;
}

} // namespace engine
