#pragma once

#include "base/Task.h"

namespace base {

/// Tells work that its result is no longer wanted. A default token is never cancelled. Any thread may ask.
class CancellationToken {
public:
    bool IsCancelled() const;
    /// Throws CancelledError.
    void ThrowIfCancelled() const;
    /// Calls the function on the main thread on cancellation, at once if that has happened.
    void WhenCancelled(std::function<void()> function) const;

private:
    friend class CancellationSource;
    Task<> cancelled;
};

/// The side that cancels. Copies share the one token.
class CancellationSource {
public:
    CancellationSource() = default;
    /// A source that is also cancelled when the given token is.
    explicit CancellationSource(const CancellationToken& linked);

    CancellationToken Token() const;
    bool IsCancelled() const { return source.GetTask().IsDone(); }
    void Cancel() const { source.SetResult(); }
    /// After that much real time.
    void CancelAfter(double milliseconds) const;

private:
    CompletionSource<> source;
};

} // namespace base
