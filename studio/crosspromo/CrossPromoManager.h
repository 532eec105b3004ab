#pragma once

#include "studio/crosspromo/CrossPromoData.h"

namespace mossel::CrossPromo {

/// Picks which of the studio's videos to promote.
class CrossPromoManager {
public:
    /// Raised at the end of every FeedWithAssets.
    base::Event<> OnInitialized;

    /// Picks any video that has shows left and has not expired. When there is none, the last pick stays.
    void FeedWithAssets(const std::vector<Content::ContentAsset>& content);
    bool Ready() const { return currentPromoData != nullptr; }

    /// Counts as a show. May be none.
    std::shared_ptr<CrossPromoData> GetPromoData() const;
    /// Ends every promotion of the same target.
    void CrossPromoAdClicked(const std::shared_ptr<CrossPromoData>& crossPromoData) const;

private:
    std::shared_ptr<CrossPromoData> currentPromoData;
    std::vector<Content::ContentAsset> assets;
};

} // namespace mossel::CrossPromo
