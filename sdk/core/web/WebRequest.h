#pragma once

#include "sdk/core/web/WebRequestPayload.h"

namespace Halvern::Web {

struct WebResponse {
    NullableText Text; ///< None when no answer came.
    std::string ErrorMessage;
    int StatusCode = 0;
    bool Success = false;
};

/// One HTTP request. Make it with make_shared and set it up before Send; it keeps itself alive while it runs.
class WebRequest : public std::enable_shared_from_this<WebRequest> {
public:
    explicit WebRequest(std::string url, IWebRequestPayload payload = UrlEncodedPayload())
        : url(std::move(url)), payload(std::move(payload)) {}

    static bool& DispatchEventsToMainThreadByDefault();

    std::string FullUrl() const { return payload.AttachToUri ? url + payload.Payload : url; }
    void SetRequestHeader(const std::string& name, std::string value) { customHeaders[name] = std::move(value); }

    /// The callback comes after the events.
    void Send(Callback<> finished = {});
    /// It then fails.
    void Abort() { cancellation.Cancel(); }
    bool Sent() const { return sent; }

    bool HasResponse() const { return hasResponse; }
    /// Null until it has finished.
    const WebResponse* Response() const { return hasResponse ? &response : nullptr; }
    NullableText GetResponseHeader(std::string_view name) const {
        return hasResponse ? received.Header(name) : std::nullopt;
    }

    Event<> Succeeded, Failed;
    /// After either.
    Event<> Executed;

    const std::string url;
    const IWebRequestPayload payload;
    std::string method = payload.DefaultMethod;
    std::string contentType = payload.ContentType;
    std::string authorization;
    int timeout = 10'000; ///< Milliseconds.
    bool automaticDecompression = false;
    bool dispatchEventsInMainThread = DispatchEventsToMainThreadByDefault(); ///< Else on the transfer's thread.

private:
    void OnFinished(engine::HttpResponse answer, const Callback<>& finished);

    engine::HttpHeaders customHeaders;
    base::CancellationSource cancellation;
    bool sent = false;
    std::atomic<bool> hasResponse = false;
    engine::HttpResponse received;
    WebResponse response;
};

} // namespace Halvern::Web
