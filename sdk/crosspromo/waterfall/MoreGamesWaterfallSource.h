#pragma once

#include "sdk/crosspromo/moregames/MoreGamesRecords.h"

namespace Halvern::CrossPromo::WaterfallSource {

/// Asks the server once per process for the more-games page: its address and, for each app it lists, the store
/// target and the tracking addresses. It hands them to the more-games controller, also when that is attached later.
class MoreGamesWaterfallSource : public base::Tracked {
public:
    static constexpr char LogPreamble[] = "[MoreGames Waterfall Source] ";

    /// The reply text of this process, so that a second query is answered without asking the server again.
    static NullableText& CachedWaterfallsResponse();

    void AttachController(std::shared_ptr<IMoreGamesController> controller);
    void QueryForMoreGames(std::string appId, std::string idfa, std::string idfv);
    bool ContentFetched() const { return response != nullptr; }

private:
    Task<> FetchContent(std::string serverUrl, std::string apiRoute);
    void OnContentFetched(const std::string& text);
    /// The store of this install, or none with the missing-target error.
    const CrossPromoAndroidTarget* GetAndroidStoreTarget(const std::string& bundleId,
                                                         const CrossPromoClickTarget* clickTarget,
                                                         std::string& vendor) const;

    std::shared_ptr<IMoreGamesController> controller;
    std::shared_ptr<MoreGamesResponse> response;
    OrderedMap<std::string, AdInfoPtr> adInfos; ///< By bundle id; the first record of an app is kept.
    std::optional<CrossPromoWaterfallQuery> lastQuery;
};

} // namespace Halvern::CrossPromo::WaterfallSource
