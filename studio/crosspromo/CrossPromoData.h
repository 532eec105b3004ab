#pragma once

#include "base/Event.h"
#include "studio/content/ContentAsset.h"

namespace engine {
class Texture;
}

namespace mossel::CrossPromo {

/// A video that promotes another of the studio's apps.
class CrossPromoData {
public:
    /// Gives the video its full number of shows again when the server has changed it.
    explicit CrossPromoData(Content::ContentAsset videoAsset);

    /// The shows left, kept in the preferences. It can fall below 0.
    int ShowCounter() const;
    void SetShowCounter(int count) const;
    const std::string& PrefId() const { return VideoAsset.Id; }

    Content::ContentAsset VideoAsset;
    std::shared_ptr<engine::Texture> StaticFrame; ///< May be none.
};

/// The frames of an animated promotion.
struct CrossPromoGif {
    struct Frame {
        std::shared_ptr<engine::Texture> Texture;
        float Duration = 0; ///< Seconds.
    };

    int Width = 0;
    int Height = 0;
    std::vector<Frame> Frames;
};

/// Makes a promotion of a single video or image.
class CrossPromoDataParser {
public:
    /// With none for an image that cannot be decoded; not raised for other types.
    base::Event<std::shared_ptr<CrossPromoData>> OnFinishedParsing;

    void Parse(const Content::ContentAsset& asset) const;
};

/// None unless the asset is an image that can be decoded.
std::shared_ptr<engine::Texture> DecodeImage(const Content::ContentAsset& asset);

} // namespace mossel::CrossPromo
