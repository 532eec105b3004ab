#pragma once

#include "sdk/ads/AdResults.h"

namespace Halvern::Advertisements {

enum class AdState {
    PreInitialization,
    Preparing,
    PrepareFailed,
    Ready,
    WillShow,
    Showing,
    ShowFailed,
    Clicked,
    Hidden,
    Finished,
    Default, ///< Of a controller without a provider.
};

class IAdState {
public:
    virtual ~IAdState() = default;
    virtual AdState State() const = 0;

    Event<AdState> StateChanged;
};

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
    using IAdUnitControllerBase::Prepare, IAdUnitControllerBase::Show;
    virtual void Prepare(Callback<bool> prepared, const std::string& placement = DefaultPlacement) = 0;
    virtual void Show(Callback<const Result&> finished, const std::string& placement = DefaultPlacement) = 0;
};

using IInterstitialController = IAdUnitController<IInterstitialAdResult>;
using IRewardedController = IAdUnitController<IRewardedAdResult>;

} // namespace Halvern::Advertisements
