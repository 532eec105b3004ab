/*
 * Declares a common base for full-screen mediation ads and its three formats. Result is the
 * interface callers see and Record the concrete type created for it.
 */
#pragma once

#include "sdk/ads/mediation/MediationProviderBase.h"

namespace Halvern::Advertisements::Mediation {

/// What a format's log lines call the SDK's callbacks.
struct CallbackWords {
    // Plain pointers that own nothing; string literals suit them because they live as long as the
    // program.
    const char *loaded, *loadFailed, *displayed, *displayFailed, *clicked, *hidden;
};

// The base depends on a template parameter, so the bodies must reach inherited members through
// this->, or the names are not found.
template <class Result, class Record>
class MediationFullscreenProvider : public MediationProviderBase<Result> {
public:
    bool IsReady() const override;

protected:
    MediationFullscreenProvider(MediationFormat kind, CallbackWords words)
        : MediationProviderBase<Result>(kind), words(words) {}

    std::shared_ptr<Result> CreateResult(const std::string& placement) const override {
        return std::make_shared<Record>(placement);
    }
    void PrepareInternal() override;
    void ShowInternal() override;
    void BindEvents(platform::AdCallbacks& callbacks) override;

private:
    // The shared last step of the bound state callbacks; any result data must be written before it
    // is called.
    void Enter(AdState newState, const char* word, const std::string& details);

    CallbackWords words;
};

class MediationInterstitialProvider : public MediationFullscreenProvider<IInterstitialAdResult, InterstitialAdResult> {
public:
    MediationInterstitialProvider();
};

// Extends the shared callbacks with the reward, which arrives separately from the display events.
class MediationRewardedProvider : public MediationFullscreenProvider<IRewardedAdResult, RewardedAdResult> {
public:
    MediationRewardedProvider();

private:
    void ShowInternal() override;
    void BindEvents(platform::AdCallbacks& callbacks) override;
};

class MediationAppOpenProvider : public MediationFullscreenProvider<IAppOpenAdResult, AppOpenAdResult> {
public:
    MediationAppOpenProvider();

private:
    void PrepareInternal() override;
};

} // namespace Halvern::Advertisements::Mediation
