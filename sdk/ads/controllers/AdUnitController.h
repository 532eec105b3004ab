#pragma once

#include "sdk/ads/controllers/AdUnitControllerBase.h"

namespace Halvern::Advertisements {

/// Turns the current provider's states into the unit's events, and prepares again after a failure or a show.
template <class Result>
class AdUnitController : public AdUnitControllerBase<Result> {
public:
    using ResultPtr = std::shared_ptr<Result>;

    static void Describe(base::TypeBuilder<AdUnitController>& type);

    bool IsReady() const override;
    bool IsShowing() const override { return isCurrentlyShowing; }
    void Prepare(const std::string& placement) override;
    void Prepare(Callback<bool> prepared, const std::string& placement) override;
    void Show(const std::string& placement) override;
    void Show(Callback<const Result&> finished, const std::string& placement) override;

protected:
    void StateChangedHandler(AdState newState) override;
    virtual void ShowInternal(const std::string& placement);
    /// Closes a show cycle.
    virtual void HandleFinish(ResultPtr result);
    /// The result, or a default one, with the current provider's class on it.
    ResultPtr Stamped(ResultPtr result) const;
    void AnnounceFinished(const Result& result);

    bool isCurrentlyShowing = false;

private:
    // Milliseconds.
    static constexpr int FirstRetryDelay = 500;
    static constexpr int RetryDelayLimit = 240000;

    Routine RunPrepare(std::string placement);
    Task<> ShowAsync(std::string placement);
    void OnPrepareFailed();
    void OnReady();
    /// The provider's result is passed over when it is still that of an earlier show.
    void HandleShowFailed(const std::string& reason, const ResultPtr& earlierResult = nullptr);
    Routine RunDelayedExecutions();
    Routine DelayedPrepareCall(std::string placement);

    Task<> prepareTask;
    Task<> showTask; ///< Ends when the provider has been told to show, not when the ad closes.
    int retryDelayInterval = FirstRetryDelay;
    bool isReadyDeferred = false; ///< The next ad loaded while this one was on screen.
    int closedCycles = 0;
};

} // namespace Halvern::Advertisements
