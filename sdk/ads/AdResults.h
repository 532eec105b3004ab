#pragma once

#include "sdk/core/Vocabulary.h"

// Each kind of ad is known by its result interface.
namespace Halvern::Advertisements {

/// How one show went.
class IAdResult {
public:
    virtual ~IAdResult() = default;
    virtual std::string ToString() const;

    bool WasSuccess = false;
    NullableText ErrorDescription;
    std::string Placement;
    bool WasClicked = false;
    const Type* ProviderType = nullptr; ///< The class of the provider that served it.
};

class IInterstitialAdResult : public IAdResult {};
class IBannerAdResult : public IAdResult {};
class IAppOpenAdResult : public IAdResult {};
/// Of the publisher's more-games page.
class IMoreGamesAdResult : public IAdResult {};

class IRewardedAdResult : public IAdResult {
public:
    std::string ToString() const override;

    bool WasRewarded = false;
};

template <class Interface>
class AdResultBase : public Interface {
public:
    explicit AdResultBase(std::string placement) { this->Placement = std::move(placement); }
};

class InterstitialAdResult : public AdResultBase<IInterstitialAdResult> {
    using AdResultBase::AdResultBase;
};

class RewardedAdResult : public AdResultBase<IRewardedAdResult> {
    using AdResultBase::AdResultBase;
};

class BannerAdResult : public AdResultBase<IBannerAdResult> {
    using AdResultBase::AdResultBase;
};

class AppOpenAdResult : public AdResultBase<IAppOpenAdResult> {
    using AdResultBase::AdResultBase;
};

class MoreGamesResult : public AdResultBase<IMoreGamesAdResult> {
    using AdResultBase::AdResultBase;
};

/// On a result interface: what people call its ads.
struct AdUnitNameAttribute {
    std::string adUnitName;
};

} // namespace Halvern::Advertisements
