/*
 * Sends one GET per object and keeps its outcome. Send and SendAsync both lead through the isSent
 * flag to a single Run, which stores the response, then isDone, then the verdict of
 * RequestSucceeded. The object must be owned by a shared_ptr, since shared_from_this is what keeps
 * it alive until Run ends.
 */
#include "sdk/crosspromo/waterfall/api/ApiGetRequest.h"

#include "sdk/core/logging/Log.h"

namespace Halvern::CrossPromo::WaterfallSource::ApiConnector {

void ApiGetRequest::SetTimeout(double value) {
    // Zero is accepted; Run then keeps the engine's own timeout.
    if (value < 0)
        throw base::ArgumentError("Specified argument was out of the range of valid values. (Parameter 'value')");
    timeout = value;
}

void ApiGetRequest::WarnSentAlready() const {
    Log::WarningFormat("{0} Request has already been sent. To see if the request has been finished check {1} property.",
                       LogPreamble, "IsDone");
}

void ApiGetRequest::Send(Callback<ApiGetRequest&> callback) {
    if (!callback)
        throw base::ArgumentError("Cannot be null:requestCallback");
    const auto self = shared_from_this();
    if (isSent) {
        WarnSentAlready();
        if (isDone)
            callback(*this);
        return;
    }
    // The captured self keeps the request alive until the callback has run.
    SendAsync().WhenDone([self, callback] { callback(*self); });
}

Task<> ApiGetRequest::SendAsync() {
    if (isSent) {
        WarnSentAlready();
        // A second caller gets the task of the first, so no second request goes out.
        return running;
    }
    isSent = true;
    running = Run(shared_from_this());
    return running;
}

Task<> ApiGetRequest::Run(std::shared_ptr<ApiGetRequest> self) {
    engine::HttpRequest request;
    request.url = self->url;
    request.headers = self->RequestHeaders;
    request.timeout = self->timeout > 0 ? self->timeout : request.timeout;
    const Task<engine::HttpResponse> sent = engine::Http::Send(request);
    self->response = co_await sent;
    // Must precede RequestSucceeded, which logs an error and returns false while isDone is unset.
    self->isDone = true;
    self->hasSucceeded = self->RequestSucceeded();
    if (self->hasSucceeded)
        Log::InfoFormat("{0} Api get request succeeded with code {1}. Full Url: {2}.", LogPreamble,
                        self->response.status, self->url);
}

bool ApiGetRequest::RequestSucceeded() const {
    if (!isDone) {
        Log::ErrorFormat("{0} Request has not finished yet.", LogPreamble);
        return false;
    }
    if (response.failure == Failure::File) {
        Log::ErrorFormat("{0} Download handler encountered an error. Error: {1}", LogPreamble, response.error);
        return false;
    }
    if (response.failure != Failure::None) {
        Log::ErrorFormat("{0} A connection error occured during a network call. Error: {1}", LogPreamble,
                         response.error);
        return false;
    }
    // Checked only when the transfer itself worked. Codes below 400 count as success, so 304
    // passes and 404 fails.
    if (response.status >= 400) {
        Log::ErrorFormat("{0} The request succeeded in communicating with the server, but received an error defined "
                         "by connection protocol. Error: {1}.",
                         LogPreamble, engine::Http::ReasonName(response.status));
        return false;
    }
    return true;
}

} // namespace Halvern::CrossPromo::WaterfallSource::ApiConnector
