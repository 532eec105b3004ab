#include "engine/http/Http.h"

#include "base/ProcessState.h"
#include "base/Wait.h"
#include "base/text/Text.h"
#include "engine/http/Transfer.h"

namespace engine {
namespace {

using Failure = HttpResponse::Failure;

base::ProcessState<std::optional<LocalNetwork>> localNetwork;

// The delay is spent here and not in a server, so that it follows the program's clock.
base::Task<> Dispatch(HttpRequest request, base::CancellationToken token, std::function<void(HttpResponse)> done) {
    std::optional<LocalNetwork::Server> server;
    if (const std::optional<LocalNetwork> network = *localNetwork) {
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
    base::StartThread([=] { done(Transfer(request, server, token)); });
}

} // namespace

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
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

void Http::UseLocalNetwork(LocalNetwork network) {
    *localNetwork = std::move(network);
}

std::string Http::EscapeData(std::string_view text) {
    std::string escaped;
    for (const unsigned char c : text) {
        const bool unreserved = (c < 0x80 && std::isalnum(c)) || c == '-' || c == '.' || c == '_' || c == '~';
        escaped += unreserved ? std::string(1, char(c)) : fmt::format("%{:02X}", c);
    }
    return escaped;
}

} // namespace engine
