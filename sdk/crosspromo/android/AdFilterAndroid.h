#pragma once

#include "sdk/crosspromo/Interfaces.h"

namespace Halvern::CrossPromo::Android {

/// Asks the package manager whether a promoted app is installed.
class AdFilterAndroid : public IAdFilter {
public:
    void Initialize() override {}
    void Deinitialize() override {}
    bool CanShowAd(const IAdFilterArgs&) override { return false; }
    NullableText GetIosSchema(const IAdFilterArgs&) override { return std::nullopt; }
    /// A failed test counts as not installed, so that the ad stays eligible.
    bool IsTargetAppNotInstalled(const IAdFilterArgs& args) override;
    void AddToFilter(const IAdFilterArgs& args) override;

    /// Whether the package manager has a launch intent for the package. Throws JavaError.
    static bool HasLaunchIntent(const std::string& bundleId);

private:
    std::vector<AdFilterArgs> additionalFilter; ///< Apps to treat as installed.
};

} // namespace Halvern::CrossPromo::Android

namespace Halvern::CrossPromo {

/// The same package test, for callers that want a plain answer and no log. Nothing creates it on Android.
class LocalAdFilter {
public:
    static constexpr char IosSchemePrefix[] = "app-";

    void Initialize() {}
    void Deinitialize() {}
    bool CanShowAd(const AdFilterArgs& args) { return IsTargetAppNotInstalled(args); }
    bool IsTargetAppNotInstalled(const AdFilterArgs& args);
    std::string GetIosSchema(const AdFilterArgs& args) { return IosSchemePrefix + args.numericId + "://"; }
    void AddToFilter(const AdFilterArgs&);
};

} // namespace Halvern::CrossPromo
