#pragma once

#include "sdk/ads/selectors/OrbkitSelectorConfigNode.h"

namespace Halvern::Advertisements::Selectors {

/// Writes the remote overrides of one unit into its row.
class OrbkitFirebaseConfigurationImporter : public base::Tracked {
public:
    using RemoteValues = OrderedMap<std::string, std::string>;

    /// The unit's name is the one inside the remote keys: "Interstitial", "Rewarded" or "Banner".
    explicit OrbkitFirebaseConfigurationImporter(std::string unit) : unit(std::move(unit)) {}

    void ImportConfig(const OrbkitSelectorConfigNode& node);
    bool IsWaitingForFirebaseConfig() const { return isWaitingForFirebaseConfig; }

private:
    void Fetch();
    void GetConfiguration(const RemoteValues& values);
    std::optional<int> ReadNumber(const RemoteValues& values, std::string_view name) const;

    std::string unit;
    OrbkitSelectorConfigNode::Row adUnitConfig;
    bool isWaitingForFirebaseConfig = false;
};

} // namespace Halvern::Advertisements::Selectors
