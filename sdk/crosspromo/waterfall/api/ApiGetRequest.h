#pragma once

#include "engine/http/Http.h"
#include "sdk/core/json/Json.h"
#include "sdk/crosspromo/waterfall/api/Route.h"

namespace Halvern::CrossPromo::WaterfallSource::ApiConnector {

/// A GET of a server address joined with a route. Make it with make_shared; it keeps itself alive while it runs.
class ApiGetRequest : public std::enable_shared_from_this<ApiGetRequest> {
public:
    static constexpr char LogPreamble[] = "[ApiConnector]";

    ApiGetRequest(std::string url, const Route& route) : url(std::move(url) + "/" + route.ToString()) {}
    virtual ~ApiGetRequest() = default;

    const std::string& Url() const { return url; }
    bool HasSucceeded() const { return hasSucceeded; }
    bool IsDone() const { return isDone; }
    bool IsSent() const { return isSent; }
    int ResponseCode() const { return response.status; }
    float Progress() const { return isDone ? 1.0f : 0.0f; }
    std::string Error() const { return response.error; }
    std::string DownloadHandlerError() const { return response.failure == Failure::File ? response.error : ""; }
    /// Seconds; throws ArgumentError for a negative value.
    double Timeout() const { return timeout; }
    void SetTimeout(double value);

    /// Calls back with this request once it has finished; at once when it already has.
    void Send(Callback<ApiGetRequest&> callback);
    Task<> SendAsync();

protected:
    using Failure = engine::HttpResponse::Failure;

    const std::string& Body() const { return response.body; }
    engine::HttpHeaders RequestHeaders;

private:
    static Task<> Run(std::shared_ptr<ApiGetRequest> self);
    bool RequestSucceeded() const;
    void WarnSentAlready() const;

    std::string url;
    double timeout = 60;
    bool isSent = false;
    bool isDone = false;
    bool hasSucceeded = false;
    Task<> running;
    engine::HttpResponse response;
};

/// The same for a JSON answer, read into a T.
template <class T>
class JsonApiGetRequest : public ApiGetRequest {
public:
    JsonApiGetRequest(std::string url, const Route& route, const engine::HttpHeaders& additionalRequestHeaders = {})
        : ApiGetRequest(std::move(url), route) {
        RequestHeaders["accept"] = "application/json";
        for (const auto& [name, value] : additionalRequestHeaders)
            RequestHeaders[name] = value;
    }

    /// What the server sent, or a default T when the request failed.
    T Data() const { return HasSucceeded() ? Json::DeserializeFromString<T>(Body()) : T(); }

    void Send(Callback<T> callback) {
        if (!callback)
            throw base::ArgumentError("Cannot be null:callback");
        ApiGetRequest::Send(
            [callback](ApiGetRequest& done) { callback(static_cast<JsonApiGetRequest&>(done).Data()); });
    }
    Task<T> SendAsync() { return Read(std::static_pointer_cast<JsonApiGetRequest>(shared_from_this())); }

private:
    static Task<T> Read(std::shared_ptr<JsonApiGetRequest> self) {
        const Task<> sent = self->ApiGetRequest::SendAsync();
        co_await sent;
        co_return self->Data();
    }
};

} // namespace Halvern::CrossPromo::WaterfallSource::ApiConnector
