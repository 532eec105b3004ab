#pragma once

#include "base/Cancellation.h"
#include "base/OrderedMap.h"

#include <string>

namespace engine {

using HttpHeaders = base::OrderedMap<std::string, std::string>;

struct HttpRequest {
    std::string url; ///< http or https. Blanks, controls and non-ASCII bytes are escaped.
    std::string method = "GET";
    HttpHeaders headers;
    std::optional<std::string> body;
    double timeout = 60; ///< Seconds in which nothing arrives.
    bool followRedirects = true;
    bool decompress = false;

    std::string saveTo;                    ///< A file for the body of a 2xx answer, in place of HttpResponse::body.
    std::uint64_t largestFile = 256 << 20; ///< Bytes. A longer answer fails, and its file is removed.
    std::function<void(float fraction)> onProgress; ///< On the transfer's thread.
};

struct HttpResponse {
    enum class Failure { None, Connection, TimedOut, Cancelled, File, Other };

    /// A whole answer with a 2xx status.
    bool IsSuccess() const { return failure == Failure::None && status / 100 == 2; }
    /// Whatever the case of its name.
    std::optional<std::string> Header(std::string_view name) const;

    Failure failure = Failure::None; ///< An answer with an error status is no failure.
    std::string error;
    int fileError = 0; ///< The system's error number, for Failure::File.

    int status = 0;
    HttpHeaders headers; ///< With names in lower case.
    std::string body;
};

/// Sends every request to a server on this machine, whatever host it names.
struct LocalNetwork {
    struct Server {
        int httpPort;
        int httpsPort;
        std::string authority; ///< The certificate, in PEM form, that is then the only one trusted.
    };

    std::function<Server()> server; ///< Asked for on the main thread, before each request.
    std::function<bool()> isOnline;
    double latency = 0; ///< Seconds on the program's clock before a request leaves.
};

/// Each request runs on a thread of its own, as background work. Certificates are always validated.
class Http {
public:
    /// Any thread may call it. It leaves in the next frame; `done` is called once, on any thread.
    static void Start(HttpRequest request, base::CancellationToken token, std::function<void(HttpResponse)> done);
    /// The task never fails: the response says what went wrong.
    static base::Task<HttpResponse> Send(HttpRequest request, base::CancellationToken token = {});

    static void UseLocalNetwork(LocalNetwork network);

    /// Percent-encodes all but the unreserved characters.
    static std::string EscapeData(std::string_view text);
    /// The status's standard reason phrase without blanks, "OK" or "NotFound"; the number for an unknown one.
    static std::string ReasonName(int status);
};

} // namespace engine
