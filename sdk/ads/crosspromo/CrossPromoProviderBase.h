#pragma once

#include "sdk/ads/StateEventBase.h"
#include "sdk/crosspromo/IAd.h"

namespace Halvern::CrossPromo::AdvertisementsProvider {

using Advertisements::AdState;

/// Serves a unit's ads from the publisher's own cross-promotion. It is ready exactly when the cross-promotion service
/// has an ad of its unit for its placement, and waits for one by asking every half second. Each show takes a fresh ad
/// from the service, gives it the tracking parameters set since the last show, and turns its events into states.
template <class Result>
class CrossPromoProviderBase : public Advertisements::StateEventBase,
                               public Advertisements::IAdUnitProvider<Result>,
                               public Advertisements::ICrossPromoProvider {
public:
    /// Of the current show, made when first asked for.
    std::shared_ptr<Result> CurrentResult() override;
    void Initialize() override {}
    void Deinitialize() override { Unsubscribe(); }
    /// The first prepare of each kind of ad asks the service to fetch its queues.
    void Prepare(const std::string& placement) override;
    void Show(const std::string& placement) override;
    bool IsReady() const override;
    double ExpectedRevenue() const override { return 0; }
    /// For the next show only.
    void AddTrackingParameter(const std::string& key, const std::string& value) override;

    virtual AdUnit Unit() const = 0;

protected:
    virtual std::shared_ptr<Result> CreateResult(const std::string& placement) const = 0;
    virtual void OnHiddenHandler();
    virtual void OnAdShownHandler();

    /// Takes the service's ad for the current placement, and listens to it instead of the one before.
    void FetchAd();
    void Unsubscribe();
    std::string Prefix() const { return Advertisements::ClassName(*this); }

    std::shared_ptr<IAd> currentAd;
    std::string currentPlacement;
    OrderedMap<std::string, std::string> trackingParams;
    int retryDelay = 500; ///< Milliseconds between two looks at the service while waiting for an ad.

private:
    void OnShowFailedHandler();
    void OnClickedHandler();
    void StartWaitTask();
    Task<> WaitForAdReady();
    void CancelWaits();

    std::shared_ptr<Result> currentResult;
    Task<> waitTask;
    /// Made at the first wait; cancelled for good when the SDK stops or the application quits.
    std::optional<base::CancellationSource> token;
};

} // namespace Halvern::CrossPromo::AdvertisementsProvider
