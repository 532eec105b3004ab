#pragma once

#include "sdk/crosspromo/Interfaces.h"

// The records exchanged with the cross-promotion server. Their JSON keys are the field names.
namespace Halvern::CrossPromo {

struct CrossPromoAppStoreClickTarget {
    static void Describe(base::TypeBuilder<CrossPromoAppStoreClickTarget>& type);
    std::string url;
    bool useDefaultPage = false;
    std::string appleId;
    std::string productPageId;
    bool ignoreWhitelist = false;
};

struct CrossPromoWebTarget {
    static void Describe(base::TypeBuilder<CrossPromoWebTarget>& type);
    std::string url;
    bool ignoreWhitelist = false;
};

struct CrossPromoAndroidTarget {
    static void Describe(base::TypeBuilder<CrossPromoAndroidTarget>& type);
    std::string url;
    bool useDefaultPage = false;
    std::string bundleId;
    std::string utmSource;
    bool ignoreWhitelist = false;
};

/// The store targets of one promoted app; absent stores are none.
struct CrossPromoClickTarget {
    static void Describe(base::TypeBuilder<CrossPromoClickTarget>& type);
    std::shared_ptr<CrossPromoAppStoreClickTarget> appStore;
    std::shared_ptr<CrossPromoWebTarget> web;
    std::shared_ptr<CrossPromoAndroidTarget> googlePlay;
    std::shared_ptr<CrossPromoAndroidTarget> amazonStore;
    std::shared_ptr<CrossPromoAndroidTarget> samsungStore;
};

struct CrossPromoAnalyticsItem {
    static void Describe(base::TypeBuilder<CrossPromoAnalyticsItem>& type);
    std::string uri;
    std::string method; ///< Not used: every tracking address is requested with GET.
};

/// The tracking addresses of one promoted app.
struct CrossPromoAnalytics {
    static void Describe(base::TypeBuilder<CrossPromoAnalytics>& type);
    std::vector<CrossPromoAnalyticsItem> onClick;
    std::vector<CrossPromoAnalyticsItem> onImpression;
};

} // namespace Halvern::CrossPromo

namespace Halvern::CrossPromo::WaterfallSource {

struct CrossPromoScreenResolution {
    static void Describe(base::TypeBuilder<CrossPromoScreenResolution>& type);
    int width = 0;
    int height = 0;
};

/// The body of both queries. Fields that this client never fills are written as null.
struct CrossPromoWaterfallQuery {
    static void Describe(base::TypeBuilder<CrossPromoWaterfallQuery>& type);
    NullableText productId;
    NullableText queueName;
    NullableText idfa;
    NullableText idfv;
    NullableText gaid;
    NullableText userCountry;
    NullableText userRegion;
    CrossPromoScreenResolution resolution;
    NullableText osType;
    NullableText osVersion;
    int deviceMemory = 0;
    NullableText userAgent;
    std::vector<std::string> supportedClickTargets;
    std::vector<std::string> adUnits;
    NullableText deviceModel;
};

struct QueueAsset {
    static void Describe(base::TypeBuilder<QueueAsset>& type);
    std::string url;
    std::string adUnitFormat;
    std::string assetId;
    std::string originalName;
    std::string size;
    bool isSplitScreen = false;
    bool isMoreGames = false;
};

struct QueueItem {
    static void Describe(base::TypeBuilder<QueueItem>& type);
    std::string productName;
    std::string productId;
    std::vector<QueueAsset> assets;
    CrossPromoClickTarget clickTargets;
    std::shared_ptr<CrossPromoAnalytics> analytics;
    std::string creativeId;
    std::string creativeName;
    std::string clickTarget; ///< Not read.
};

struct CrossPromoQueue {
    static void Describe(base::TypeBuilder<CrossPromoQueue>& type);
    std::string adUnit; ///< "embedded", "banner", "interstitial", "rewarded" or "interactiveIcons".
    std::vector<std::shared_ptr<QueueItem>> queue;
    std::shared_ptr<SelectorData> selectorData;
};

/// The server's answer to a queue query.
struct CrossPromoWaterfallResponse {
    static void Describe(base::TypeBuilder<CrossPromoWaterfallResponse>& type);
    std::string productId;
    std::string productName;
    std::string waterfallId; ///< Used as the campaign id.
    std::string queueName;
    std::vector<CrossPromoQueue> queues;
};

struct SignRequest {
    static void Describe(base::TypeBuilder<SignRequest>& type);
    std::string ToString() const;
    std::string promotedAppId;
    std::string sourceAppId;
    std::string adUnit;
    std::string apiVersion = "2.1";
    std::uint16_t fidelityType = 0;
};

/// The identity part of an event report; nothing in this build sends one.
struct PayloadBase {
    static void Describe(base::TypeBuilder<PayloadBase>& type);
    std::string idfa;
    std::string idfv;
    std::string appId;
};

/// A report of one shown or clicked promotion; nothing in this build sends one.
struct EventPayload {
    static void Describe(base::TypeBuilder<EventPayload>& type);
    std::string eventType;
    std::string adUnitType;
    std::string promotedAppName;
    std::string promotedAppId;
    std::string promotedAppType;
    std::string clickTrackingUrl;
    std::string assetUrl;
};

/// An attribution signature as the server would give it; nothing in this build asks for one.
struct SignResponse : IAdSignature {
    static void Describe(base::TypeBuilder<SignResponse>& type);
    std::string ToString() const;
    std::string Signature() const override { return signature; }
    std::string Nonce() const override { return nonce; }
    std::int64_t Timestamp() const override { return timestamp; }
    std::uint16_t CampaignId() const override { return campaignId; }
    std::string PromotedAppId() const override { return promotedAppId; }
    std::string PromotingAppId() const override { return sourceAppId; }

    std::string promotedAppId;
    std::string sourceAppId;
    std::string nonce;
    std::string signature;
    std::uint16_t campaignId = 0;
    std::int64_t timestamp = 0;
    std::string adNetworkSourceIdentifier;
};

} // namespace Halvern::CrossPromo::WaterfallSource
