#include "studio/crosspromo/CrossPromoManager.h"

#include "base/DateTime.h"
#include "base/Random.h"
#include "studio/Logger.h"

namespace mossel::CrossPromo {
namespace {

using Content::ContentAsset;

constexpr std::string_view VideoPrefix = "crosspromo_";
constexpr char FramePrefix[] = "crosspromostatic_";

bool IsEligible(const ContentAsset& video) {
    return CrossPromoData(video).ShowCounter() >= 1 &&
           (video.ValidTo == 0 || video.ValidTo > base::DateTime::UtcNow().UnixSeconds());
}

} // namespace

void CrossPromoManager::FeedWithAssets(const std::vector<ContentAsset>& content) {
    std::vector<ContentAsset> eligible;
    for (const ContentAsset& asset : content) {
        if (asset.Type != Config::ContentType::Video || !asset.Id.starts_with(VideoPrefix))
            continue;
        assets.push_back(asset);
        if (IsEligible(asset))
            eligible.push_back(asset);
    }

    if (!eligible.empty()) {
        currentPromoData = std::make_shared<CrossPromoData>(base::Random::Pick(eligible));
        const std::string frameId = FramePrefix + currentPromoData->PrefId().substr(VideoPrefix.size());
        if (const auto frame = std::ranges::find(content, frameId, &ContentAsset::Id); frame != content.end())
            currentPromoData->StaticFrame = DecodeImage(*frame);
    }
    OnInitialized();
}

std::shared_ptr<CrossPromoData> CrossPromoManager::GetPromoData() const {
    if (currentPromoData)
        currentPromoData->SetShowCounter(currentPromoData->ShowCounter() - 1);
    return currentPromoData;
}

void CrossPromoManager::CrossPromoAdClicked(const std::shared_ptr<CrossPromoData>& crossPromoData) const {
    if (!crossPromoData)
        return Utils::Logger::Error("Cross Promo Data in CrossPromoAdClicked function is null");
    for (const ContentAsset& asset : assets) {
        if (asset.TargetUrl == crossPromoData->VideoAsset.TargetUrl)
            CrossPromoData(asset).SetShowCounter(0);
    }
}

} // namespace mossel::CrossPromo
