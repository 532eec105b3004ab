#include "studio/crosspromo/CrossPromoData.h"

#include "base/text/Numbers.h"
#include "engine/render/Texture.h"
#include "engine/storage/Preferences.h"
#include "studio/Logger.h"

namespace mossel::CrossPromo {
namespace {

using engine::Preferences;

bool IsUpToDate(const std::string& key, std::int64_t timestamp) {
    const std::int64_t stored = base::ParseInt64(Preferences::GetString(key)).value_or(0);
    return stored != 0 && stored >= timestamp;
}

} // namespace

CrossPromoData::CrossPromoData(Content::ContentAsset videoAsset) : VideoAsset(std::move(videoAsset)) {
    const std::string fileKey = "FileTimestamp_" + PrefId(), metaKey = "MetaTimestamp_" + PrefId();
    if (IsUpToDate(fileKey, VideoAsset.FileTimestamp) && IsUpToDate(metaKey, VideoAsset.MetaTimestamp))
        return;
    SetShowCounter(VideoAsset.ShowLimit);
    Preferences::SetString(fileKey, base::ToText(VideoAsset.FileTimestamp));
    Preferences::SetString(metaKey, base::ToText(VideoAsset.MetaTimestamp));
}

int CrossPromoData::ShowCounter() const {
    return Preferences::GetInt("ShowCounter_" + PrefId());
}

void CrossPromoData::SetShowCounter(int count) const {
    Preferences::SetInt("ShowCounter_" + PrefId(), count);
}

void CrossPromoDataParser::Parse(const Content::ContentAsset& asset) const {
    if (asset.Type != Config::ContentType::Video && asset.Type != Config::ContentType::Image)
        return;
    const auto frame = DecodeImage(asset);
    if (asset.Type == Config::ContentType::Image && !frame) {
        Utils::Logger::Error("Couldn't extract a texture from asset");
        return OnFinishedParsing(nullptr);
    }
    const auto promotion = std::make_shared<CrossPromoData>(asset);
    promotion->StaticFrame = frame;
    OnFinishedParsing(promotion);
}

std::shared_ptr<engine::Texture> DecodeImage(const Content::ContentAsset& asset) {
    if (asset.Type != Config::ContentType::Image || !asset.Bytes)
        return nullptr;
    try {
        return std::make_shared<engine::Texture>(engine::Bitmap::Decode(*asset.Bytes));
    } catch (const base::FormatError&) {
        return nullptr;
    }
}

} // namespace mossel::CrossPromo
