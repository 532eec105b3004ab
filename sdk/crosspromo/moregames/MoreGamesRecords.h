#pragma once

#include "sdk/crosspromo/waterfall/ApiRecords.h"

// The more-games page's data from the server, and what the page reports back.
namespace Halvern::CrossPromo {

/// The server's answer to the more-games query: the page, and the store target and tracking addresses of each app
/// that it lists, by the app's bundle id.
struct MoreGamesResponse {
    static void Describe(base::TypeBuilder<MoreGamesResponse>& type);

    std::string htmlUrl;
    OrderedMap<std::string, CrossPromoClickTarget> clickTargets;
    OrderedMap<std::string, CrossPromoAnalytics> analytics;
};

/// The page's click event: the app that was tapped.
struct MoreGamesClickCallbackData {
    static void Describe(base::TypeBuilder<MoreGamesClickCallbackData>& type);

    std::string type;
    std::string platformId;
};

/// The page's impression event: the apps that it shows.
struct MoreGamesImpressionCallbackData {
    static void Describe(base::TypeBuilder<MoreGamesImpressionCallbackData>& type);

    std::string type;
    std::vector<std::string> platformIds;
};

} // namespace Halvern::CrossPromo
