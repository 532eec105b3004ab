#include "sdk/core/web/WebRequest.h"

#include "base/ProcessState.h"
#include "base/text/Text.h"
#include "sdk/core/frame/ThreadUtility.h"

#include <fmt/format.h>

namespace Halvern::Web {
namespace {

base::ProcessState<bool> dispatchByDefault;

} // namespace

bool& WebRequest::DispatchEventsToMainThreadByDefault() {
    return *dispatchByDefault;
}

void WebRequest::Send(Callback<> finished) {
    sent = true;
    engine::HttpRequest request{
        FullUrl(), method, {{"content-type", contentType}}, payload.BinaryData, timeout / 1000.0};
    request.decompress = automaticDecompression;
    for (const auto& [name, value] : customHeaders)
        request.headers[base::ToLower(name)] = value;
    if (!authorization.empty())
        request.headers["authorization"] = authorization;

    engine::Http::Start(request, cancellation.Token(),
                        [self = shared_from_this(), finished](engine::HttpResponse answer) {
                            self->OnFinished(std::move(answer), finished);
                        });
}

void WebRequest::OnFinished(engine::HttpResponse answer, const Callback<>& finished) {
    received = std::move(answer);
    response = {std::nullopt, received.error, received.status, received.IsSuccess()};
    if (received.status != 0)
        response.Text = std::move(received.body);
    if (!response.Success && response.ErrorMessage.empty())
        response.ErrorMessage = fmt::format("The remote server returned an error: ({}).", received.status);
    hasResponse = true;

    const Callback<> raise = [self = shared_from_this(), finished] {
        self->response.Success ? self->Succeeded() : self->Failed();
        self->Executed();
        finished();
    };
    dispatchEventsInMainThread ? ThreadUtility::ExecuteOnMainThread(raise) : raise();
}

} // namespace Halvern::Web
