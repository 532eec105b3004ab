/*
 * Overrides one ad unit's selector settings with values from Firebase Remote Config. ImportConfig
 * finds the row, Fetch runs at once or when the service reports that it is initialized, and
 * GetConfiguration writes the values that are present. The waiting flag tells the selector how
 * long to hold back, and both outcomes of the fetch clear it.
 */
#include "sdk/ads/selectors/OrbkitFirebaseConfigurationImporter.h"

#include "base/text/Text.h"
#include "sdk/ads/AdLog.h"
#include "sdk/core/Core.h"
#include "sdk/services/firebase/IFirebaseRemoteConfigService.h"

namespace Halvern::Advertisements::Selectors {

using Firebase::IFirebaseRemoteConfigService;

void OrbkitFirebaseConfigurationImporter::ImportConfig(const OrbkitSelectorConfigNode& node) {
    adUnitConfig = node.RowOf(unit);
    if (!adUnitConfig)
        return Log::InfoFormat("[{0}] AdUnitConfig is null.", ClassName(*this));
    const auto service = Core::GetService<IFirebaseRemoteConfigService>();
    if (!service)
        return;
    // Raised before the fetch, so that a callback that clears it is not overwritten afterwards.
    // The early returns above leave it down, and the selector then does not wait.
    isWaitingForFirebaseConfig = true;
    if (service->IsRemoteConfigInitialized())
        Fetch();
    else
        service->FirebaseRemoteConfigInitializedSuccessful() += {this, &OrbkitFirebaseConfigurationImporter::Fetch};
}

void OrbkitFirebaseConfigurationImporter::Fetch() {
    Core::GetService<IFirebaseRemoteConfigService>()->FetchRemoteConfig(
        {this, &OrbkitFirebaseConfigurationImporter::GetConfiguration},
        {this, [this] { isWaitingForFirebaseConfig = false; }});
}

void OrbkitFirebaseConfigurationImporter::GetConfiguration(const RemoteValues& values) {
    Log::InfoFormat("[{0}] RemoteConfig fetched.", ClassName(*this));
    // Any value but TRUE, in whatever letter case, turns the setting off, and a missing key leaves
    // it as configured. Banner does not take this override.
    if (const std::string* first = values.Find("Cp" + unit + "PossibleFirst"); first && unit != "Banner")
        adUnitConfig->crossPromoPossibleFirst = base::ToUpper(*first) == "TRUE";
    // For the unit Rewarded this looks for CPRewardedMaxNumber, then ZadeRewardedMaxNumber.
    if (const auto cap = ReadNumber(values, "MaxNumber"))
        adUnitConfig->crossPromoMaxNumber = *cap;
    if (const auto interval = ReadNumber(values, "Interval")) {
        adUnitConfig->cpAdInterval = *interval;
        Log::InfoFormat("[{0}] CrossPromoAdInterval set from firebase for I{1}AdResult {2}.", ClassName(*this), unit,
                        *interval);
    }
    // Text that does not parse as a number keeps the current threshold.
    if (const std::string* threshold = values.Find("Mediation" + unit + "RevenueThreshold"))
        adUnitConfig->revenueThreshold = base::ParseDouble(*threshold).value_or(adUnitConfig->revenueThreshold);
    // Cleared last, so that a selector polling the flag finds the row complete.
    isWaitingForFirebaseConfig = false;
}

std::optional<int> OrbkitFirebaseConfigurationImporter::ReadNumber(const RemoteValues& values,
                                                                   std::string_view name) const {
    // The first key that is present decides, even when its value is no number.
    for (const char* prefix : {"CP", "Zade"}) {
        if (const std::string* found = values.Find(fmt::format("{}{}{}", prefix, unit, name)))
            return base::ParseInt(*found);
    }
    return std::nullopt;
}

} // namespace Halvern::Advertisements::Selectors
