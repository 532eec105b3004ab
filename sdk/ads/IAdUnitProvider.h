#pragma once

#include "sdk/ads/AdLog.h"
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

constexpr const char* NameOf(AdState state) {
    constexpr const char* Names[] = {
        "PreInitialization", "Preparing", "PrepareFailed", "Ready",    "WillShow", "Showing",
        "ShowFailed",        "Clicked",   "Hidden",        "Finished", "Default"};
    return Names[int(state)];
}

class IAdState {
public:
    virtual ~IAdState() = default;
    virtual AdState State() const = 0;

    Event<AdState> StateChanged;
};

/// One source of ads of one kind, whatever the kind. It reports through StateChanged.
class IAdProvider : public virtual IAdState {
public:
    /// The short name of its result interface.
    virtual std::string ResultName() const = 0;
    virtual void Initialize() = 0;
    virtual void Deinitialize() = 0;
    virtual void Prepare(const std::string& placement) = 0;
    virtual void Show(const std::string& placement) = 0;
    virtual bool IsReady() const = 0;
    /// Of the ad that was loaded last.
    virtual double ExpectedRevenue() const = 0;
};

using ProviderPtr = std::shared_ptr<IAdProvider>;
using ProviderList = std::vector<ProviderPtr>;

/// A unit's controller creates every registered class that has this interface.
template <class Result>
class IAdUnitProvider : public IAdProvider {
public:
    std::string ResultName() const final { return ShortClassName(typeid(Result)); }
    /// Of the current or last show.
    virtual std::shared_ptr<Result> CurrentResult() = 0;
};

// What a provider may be besides.

class IHideableAdProvider {
public:
    virtual ~IHideableAdProvider() = default;
    virtual void Hide() = 0;
};

class IDestroyableAdProvider {
public:
    virtual ~IDestroyableAdProvider() = default;
    virtual void Destroy() = 0;
};

class IPlacementCap {
public:
    virtual ~IPlacementCap() = default;
    virtual bool IsCapped(const std::string& placement) const = 0;
};

/// Serves the publisher's own ads. Any other provider counts as mediation.
class ICrossPromoProvider {
public:
    virtual ~ICrossPromoProvider() = default;
    /// Replaces an earlier value of that key.
    virtual void AddTrackingParameter(const std::string& key, const std::string& value) = 0;
};

/// For testing. It takes part only when the configuration says so.
class IDummyProvider {
public:
    virtual ~IDummyProvider() = default;
};

} // namespace Halvern::Advertisements
