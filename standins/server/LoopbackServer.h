#pragma once

#include "engine/http/Http.h"

namespace standins {

struct ServerRequest {
    std::string method;
    std::string host;
    std::string path;
    base::OrderedMap<std::string, std::string> query;
    engine::HttpHeaders headers; ///< With names in lower case.
    std::string body;
    std::string target; ///< The path and query as they were sent, in their order and escaped.
};

struct ServerResponse {
    std::string body;
    std::string contentType = "application/json";
    int status = 200;
    engine::HttpHeaders headers;
};

/// The one server behind every address that the program uses, over real HTTP and TLS on free ports of this machine.
/// It starts at the first request and records each in "server". The section "network" of the device's settings gives
/// its `latency` in seconds, and a `status` with which it then answers everything.
class LoopbackServer {
public:
    /// Runs on one of the server's threads.
    using Handler = std::function<ServerResponse(const ServerRequest&)>;

    /// From now on the program contacts no other host.
    static void Install();
    /// For the addresses that begin like "promo.test/ads/". The route added last wins; without one the answer is 404.
    static void Route(std::string hostAndPath, Handler handler);
};

} // namespace standins
