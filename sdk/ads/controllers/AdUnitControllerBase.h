#pragma once

#include "sdk/ads/AdvertisementsConfigNode.h"
#include "sdk/ads/IAdUnitController.h"
#include "sdk/ads/selectors/ISelector.h"

namespace Halvern::Advertisements {

/// The half of a controller that owns the unit's providers and runs prepare cycles over them.
template <class Result>
class AdUnitControllerBase : public base::Tracked, public virtual IAdUnitController<Result> {
public:
    using Provider = std::shared_ptr<IAdUnitProvider<Result>>;
    using ResultPtr = std::shared_ptr<Result>;

    void Initialize() override;
    void Deinitialize() override;
    AdState State() const override { return currentProvider ? currentProvider->State() : AdState::Default; }
    Provider CurrentProvider() const override { return currentProvider; }
    const std::vector<Provider>& Providers() const override { return providers; }

protected:
    virtual ResultPtr GetDefaultResult() const = 0;
    /// Hears the current provider, from its selection until the cycle closes or another begins.
    virtual void StateChangedHandler(AdState newState) = 0;

    /// Selects a provider and waits for it to load. It calls off the cycle before it. An immediate one is for a show.
    Task<> PrepareInternal(std::string placement, bool immediate);
    Task<Provider> SelectProvider(std::string placement, bool immediate, base::CancellationToken token);
    void SetCurrentProvider(Provider provider);
    void StopListening();
    void SendPrepareCallback(bool result);
    void SendResultCallback(const Result& result);

    std::vector<Provider> providers;
    std::shared_ptr<ISelector> currentSelector;
    Provider currentProvider;
    std::string currentPlacement;
    bool prepareOnFinished = false;
    bool retryPrepareOnFailed = false;
    Event<bool> prepareResultCallback;
    Event<const Result&> finishedCallback;
    base::CancellationSource cancelTokenSource; ///< Of the latest cycle. It stays cancelled after Deinitialize.

private:
    void CreateProviders();
    Routine DelayedPrepare(std::string placement);
    Task<> AwaitReady(Provider provider, std::string placement, bool immediate);
    base::CancellationToken RenewToken();
    void LogCycle(const std::string& message) const;

    std::shared_ptr<AdvertisementsConfigNode> configNode;
};

} // namespace Halvern::Advertisements
