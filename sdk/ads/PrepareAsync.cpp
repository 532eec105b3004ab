/*
 * Turns a provider's Prepare, which reports through StateChanged, into a task that yields the
 * provider once it is ready, or null on failure, timeout or cancellation. A listener subscribes
 * before Prepare is called and completes an outcome at the first telling state. The coroutine then
 * waits for that outcome or the deadline, whichever comes first, and the listener unsubscribes
 * when the coroutine ends.
 */
#include "sdk/ads/PrepareAsync.h"

#include "sdk/ads/AdvertisementsConfigNode.h"

namespace Halvern::Advertisements {
namespace {

/// Hears the first state after Preparing, for as long as it exists.
class PrepareListener : public base::Tracked {
public:
    explicit PrepareListener(IAdProvider& provider) : provider(provider) {
        provider.StateChanged += {this, &PrepareListener::OnProviderStateChanged};
    }
    ~PrepareListener() override { provider.StateChanged -= {this, &PrepareListener::OnProviderStateChanged}; }

    /// Whether the provider became ready.
    Task<bool> Outcome() const { return outcome.GetTask(); }

private:
    void OnProviderStateChanged(AdState state) {
        // Preparing says nothing about the outcome yet. Once it is settled, further states are
        // ignored, since a completion source takes one result only.
        if (state == AdState::Preparing || Outcome().IsDone())
            return;
        // A provider that is ready counts as a success whatever state it reports. If it reports
        // Hidden while IsReady() is true, the outcome is true; with IsReady() false, it is false.
        const bool ready = state == AdState::Ready || provider.IsReady();
        if (ready)
            Log::InfoFormat("[Advertisements:PrepareAsync] Prepare SUCCESS for {0}, provider: {1} is ready {2}",
                            provider.ResultName(), ClassName(provider), TimeSinceStartup());
        else if (state == AdState::PrepareFailed)
            Log::InfoFormat("[Advertisements:PrepareAsync] Prepare FAILED for {0}, state:{1} {2}.", ClassName(provider),
                            NameOf(state), TimeSinceStartup());
        else
            Log::InfoFormat("[Advertisements:PrepareAsync] Prepare FAILED - didn't result with provider {0}  being "
                            "ready, state:{1}, returning null {2}.",
                            ClassName(provider), NameOf(state), TimeSinceStartup());
        // The waiter resumes inside this call and destroys the listener.
        base::CompletionSource(outcome).SetResult(ready);
    }

    // Not owned. PrepareAsync holds the shared pointer as a parameter, which outlives the listener
    // in its frame.
    IAdProvider& provider;
    base::CompletionSource<bool> outcome;
};

} // namespace

// The parameters are taken by value because the coroutine goes on after its caller's arguments may
// be gone. A null provider comes straight back as null, and a ready one without another Prepare.
Task<ProviderPtr> PrepareAsync(ProviderPtr provider, std::string placement, base::CancellationToken token) {
    if (!provider || provider->IsReady())
        co_return provider;
    const int timeout = AdvertisementsConfigNode::Read()->timeoutPrepareAfterMs;
    Log::InfoFormat("[Advertisements:PrepareAsync] Calling Prepare on {0} {1}", ClassName(*provider),
                    TimeSinceStartup());
    // Must exist before Prepare is called: a provider may report its state from inside that call,
    // and the outcome is then already set when the wait begins.
    const PrepareListener listener(*provider);
    try {
        provider->Prepare(placement);
    } catch (const std::exception& error) {
        Log::ErrorFormat("[Advertisements:PrepareAsync] Exception in PrepareAsync: {0}.", error.what());
        // The exception ends the wait but does not decide the result, as the provider may still
        // hold an ad that is ready.
        co_return provider->IsReady() ? provider : nullptr;
    }

    const Task<bool> outcome = listener.Outcome();
    // The delay shares the token, so that a cancellation can end the wait before the time is up.
    const Task<> deadline = base::Delay(timeout, token);
    co_await base::WhenAny(outcome, deadline);
    // Checked before the outcome, so a cancelled call yields null even if the provider has just
    // become ready.
    if (token.IsCancelled()) {
        Log::InfoFormat("[Advertisements:PrepareAsync] Cancellation requested  {0}, provider: {1} {2}",
                        provider->ResultName(), ClassName(*provider), TimeSinceStartup());
        co_return nullptr;
    }
    if (outcome.IsDone())
        co_return outcome.Result() ? provider : nullptr;
    // The time is up without a telling state, but a provider that became ready silently still
    // counts. With the default of 10000 ms, a Ready after 3 s returns the provider then, and
    // silence for 10 s leads here. A timeout does not stop the provider's own loading; its later
    // states are just no longer heard here.
    if (provider->IsReady())
        co_return provider;
    Log::InfoFormat("[Advertisements:PrepareAsync] Prepare TIMEOUT after {0} for {1}, provider: {2} {3}", timeout,
                    provider->ResultName(), ClassName(*provider), TimeSinceStartup());
    co_return nullptr;
}

} // namespace Halvern::Advertisements
