#pragma once

#include "sdk/crosspromo/AdData.h"
#include "sdk/crosspromo/Interfaces.h"

namespace Halvern::CrossPromo {

/// Builds tracking addresses: fills their macros with device and campaign values and appends the tracking parameters.
class TrackingEvents : public ITrackingEvents {
public:
    /// How discovery makes the builder of a platform, which takes the ad.
    struct Factory {
        std::function<std::shared_ptr<TrackingEvents>(AdDataPtr)> create;
    };

    static constexpr char AssetIdParam[] = "af_ad_id";
    static constexpr char AssetUnitFormatParam[] = "af_ad";
    static constexpr char OsVersionKey[] = "{OS_VERSION}";
    static constexpr char placementParam[] = "af_placement";

    explicit TrackingEvents(AdDataPtr adData);
    TrackingEvents(NullableText assetId, NullableText assetOriginalName);

    std::vector<std::string> ProcessUrls(const std::vector<std::string>& urls) const override;
    void AddParameter(const std::string& key, NullableText value) override;
    std::vector<std::string> Clicks() const override { return ProcessUrls(clickUrlsRaw); }
    std::vector<std::string> Impressions() const override { return ProcessUrls(impressionUrlsRaw); }
    std::string AdditionalAssetParams() const;

protected:
    /// Macros and their values, in the order they are replaced; none removes the macro.
    virtual OrderedMap<std::string, NullableText> BuildReplaceMap() const;

    AdDataPtr adData;
    std::vector<std::string> clickUrlsRaw;
    std::vector<std::string> impressionUrlsRaw;
    OrderedMap<std::string, NullableText> additionalAssetParams;
};

} // namespace Halvern::CrossPromo

namespace Halvern::CrossPromo::Android {

/// Adds the advertising id and the system's version.
class TrackingEventsAndroid : public TrackingEvents {
public:
    static constexpr char GaidKey[] = "{GAID}";

    using TrackingEvents::TrackingEvents;

protected:
    OrderedMap<std::string, NullableText> BuildReplaceMap() const override;
};

} // namespace Halvern::CrossPromo::Android
