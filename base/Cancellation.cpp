#include "base/Cancellation.h"

#include "base/Wait.h"

namespace base {

bool CancellationToken::IsCancelled() const {
    return cancelled.IsSet() && cancelled.IsDone();
}

void CancellationToken::ThrowIfCancelled() const {
    if (IsCancelled())
        throw CancelledError();
}

void CancellationToken::WhenCancelled(std::function<void()> function) const {
    if (cancelled.IsSet())
        cancelled.WhenDone(std::move(function));
}

CancellationSource::CancellationSource(const CancellationToken& linked) {
    linked.WhenCancelled([self = *this] { self.Cancel(); });
}

CancellationToken CancellationSource::Token() const {
    CancellationToken token;
    token.cancelled = source.GetTask();
    return token;
}

// The wait is not tied to the token: the two would hold each other for as long as neither ended.
void CancellationSource::CancelAfter(double milliseconds) const {
    Delay(milliseconds).WhenDone([self = *this] { self.Cancel(); });
}

} // namespace base
