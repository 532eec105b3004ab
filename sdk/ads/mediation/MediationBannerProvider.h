/*
 * Declares the banner provider, whose three flags reconcile show and hide requests with loads that
 * finish later.
 */
#pragma once

#include "sdk/ads/mediation/MediationProviderBase.h"

namespace Halvern::Advertisements::Mediation {

class MediationBannerProvider : public MediationProviderBase<IBannerAdResult>,
                                public IHideableAdProvider,
                                public IDestroyableAdProvider {
public:
    MediationBannerProvider();

    bool IsReady() const override;
    void Hide() override;
    void Destroy() override;

private:
    std::shared_ptr<IBannerAdResult> CreateResult(const std::string& placement) const override;
    void PrepareInternal() override;
    void ShowInternal() override;
    void BindEvents(platform::AdCallbacks& callbacks) override;
    /// The SDK also reports each of its own refreshes.
    void OnAdLoaded(const platform::AdInfo& info);

    // Set by a load and cleared by Destroy; IsReady also needs the SDK to be initialized.
    bool bannerLoaded = false;
    // The last request was to show, whether or not it could be met yet.
    bool showAfterLoad = false;
    // Makes the next load hide the banner again.
    bool hideRequested = false;
};

} // namespace Halvern::Advertisements::Mediation
