/*
 * Decides whether a promoted app counts as absent from the phone. Both filters rest on
 * HasLaunchIntent, which asks Java and throws when it cannot; each turns such a failure into "not
 * installed". AdFilterAndroid also consults the list that AddToFilter fills.
 */
#include "sdk/crosspromo/android/AdFilterAndroid.h"

#include "base/text/Numbers.h"
#include "base/types/TypeBuilder.h"
#include "platform/bridge/Bridge.h"
#include "sdk/core/json/Json.h"
#include "sdk/core/logging/Log.h"

namespace Halvern::CrossPromo {

void AdFilterArgs::Describe(base::TypeBuilder<AdFilterArgs>& type) {
    type.Field("bundleId", &AdFilterArgs::bundleId)
        .Field("numericId", &AdFilterArgs::numericId)
        .Field("advertisingIdentifier", &AdFilterArgs::advertisingIdentifier)
        .Field("idfv", &AdFilterArgs::idfv)
        .Field("name", &AdFilterArgs::name);
}

bool LocalAdFilter::IsTargetAppNotInstalled(const AdFilterArgs& args) {
    try {
        return !Android::AdFilterAndroid::HasLaunchIntent(args.bundleId);
    } catch (const std::exception&) {
        // Only exceptions derived from std::exception are absorbed here; AdFilterAndroid absorbs
        // everything.
        return true;
    }
}

void LocalAdFilter::AddToFilter(const AdFilterArgs&) {
    throw base::NotSupportedError("The method or operation is not implemented.");
}

} // namespace Halvern::CrossPromo

namespace Halvern::CrossPromo::Android {
namespace {

// Gives the filter its own plain value to log, compare and keep. Another implementation of the
// interface supplies just the two ids; the remaining fields keep their defaults and take part in
// whatever comparison AdFilterArgs defines.
AdFilterArgs Copy(const IAdFilterArgs& args) {
    if (const auto* plain = dynamic_cast<const AdFilterArgs*>(&args))
        return *plain;
    AdFilterArgs copy;
    copy.bundleId = args.BundleId();
    copy.numericId = args.NumericId();
    return copy;
}

} // namespace

bool AdFilterAndroid::HasLaunchIntent(const std::string& bundleId) {
    const platform::JavaObjectPtr activity = platform::Bridge::CurrentActivity();
    if (!activity)
        throw platform::JavaError("There is no current activity.");
    const platform::JavaObjectPtr packages = activity->Call("getPackageManager").AsObject();
    if (!packages)
        throw platform::JavaError("There is no package manager.");
    // The package manager returns null both for an unknown package and for one that has nothing to
    // launch, so an installed app without a launchable activity gives false.
    return !packages->Call("getLaunchIntentForPackage", bundleId).IsNull();
}

bool AdFilterAndroid::IsTargetAppNotInstalled(const IAdFilterArgs& args) {
    try {
        const AdFilterArgs plain = Copy(args);
        const bool installed = HasLaunchIntent(plain.bundleId);
        // Logged before the list is consulted: an app known only through AddToFilter shows as not
        // installed here although the method returns false for it.
        Log::InfoFormat("AdFilter {0} isInstalled={1}", Json::SerializeToString(plain), base::ToText(installed));
        if (installed)
            return false;
        return std::ranges::find(additionalFilter, plain) == additionalFilter.end();
    } catch (...) {
        Log::WarningFormat("Caught exception in {0} while attempting to check if an app is installed! Exception {1}",
                           "AdFilterAndroid", std::current_exception());
        return true;
    }
}

void AdFilterAndroid::AddToFilter(const IAdFilterArgs& args) {
    const AdFilterArgs plain = Copy(args);
    // Adding equal arguments twice keeps one entry.
    if (std::ranges::find(additionalFilter, plain) == additionalFilter.end())
        additionalFilter.push_back(plain);
}

} // namespace Halvern::CrossPromo::Android
