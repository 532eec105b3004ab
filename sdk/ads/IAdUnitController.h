#pragma once

#include "sdk/ads/IAdUnitProvider.h"

namespace Halvern::Advertisements {

/// Prepares and shows one kind of ad.
class IAdUnitControllerBase : public IAdState {
public:
    static constexpr char DefaultPlacement[] = "default";

    virtual bool IsReady() const = 0;
    virtual bool IsShowing() const = 0;
    virtual void Initialize() = 0;
    virtual void Deinitialize() = 0;
    virtual void Prepare(const std::string& placement = DefaultPlacement) = 0;
    /// Returns at once. Finished follows, also when the ad fails to show.
    virtual void Show(const std::string& placement = DefaultPlacement) = 0;

    /// With the outcome of every Prepare.
    Event<bool> AvailabilityChanged;
};

template <class Result>
class IAdStateChangeEvents {
public:
    Event<> Ready, PrepareFailed, WillShow, Showing, ShowFailed, Clicked;
    Event<const Result&> Finished;
};

template <class Result>
class IAdUnitController : public IAdUnitControllerBase, public IAdStateChangeEvents<Result> {
public:
    using Provider = std::shared_ptr<IAdUnitProvider<Result>>;

    /// That of the running cycle, or null.
    virtual Provider CurrentProvider() const = 0;
    virtual const std::vector<Provider>& Providers() const = 0;

    // Each callback is told the next outcome and then dropped.
    using IAdUnitControllerBase::Prepare, IAdUnitControllerBase::Show;
    virtual void Prepare(Callback<bool> prepared, const std::string& placement = DefaultPlacement) = 0;
    virtual void Show(Callback<const Result&> finished, const std::string& placement = DefaultPlacement) = 0;
};

using IInterstitialController = IAdUnitController<IInterstitialAdResult>;
using IRewardedController = IAdUnitController<IRewardedAdResult>;

class IBannerController : public virtual IAdUnitController<IBannerAdResult> {
public:
    virtual void Hide() = 0;
    virtual void Destroy() = 0;
};

class IAppOpenAdsController : public virtual IAdUnitController<IAppOpenAdResult> {
public:
    virtual std::string Placement() const = 0;
    virtual void SetPlacement(const std::string& placement) = 0;
};

} // namespace Halvern::Advertisements
