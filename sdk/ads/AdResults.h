#pragma once

#include "sdk/core/Vocabulary.h"

// Each kind of ad is known by its result interface.
namespace Halvern::Advertisements {

/// How one show went.
class IAdResult {
public:
    virtual ~IAdResult() = default;

    bool WasSuccess = false;
    NullableText ErrorDescription;
    std::string Placement;
    bool WasClicked = false;
    const Type* ProviderType = nullptr; ///< The class of the provider that served it.
};

class IInterstitialAdResult : public IAdResult {};

class IRewardedAdResult : public IAdResult {
public:
    bool WasRewarded = false;
};

} // namespace Halvern::Advertisements
