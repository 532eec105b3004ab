#pragma once

#include "engine/ui/Image.h"
#include "sdk/crosspromo/embedded/EmbeddedSquare.h"
#include "sdk/crosspromo/icons/ui/TexturePicture.h"

namespace Halvern::CrossPromo::Samples {

/// How a screen shows embedded squares: whenever a video is ready it plays one into a texture of its own, shown by an
/// image widget, and passes taps on the picture to the square.
class NativeAdVideoPlayerSample : public engine::Component {
public:
    static void Describe(base::TypeBuilder<NativeAdVideoPlayerSample>& type);

    const std::shared_ptr<EmbeddedSquare>& CurrentAd() const { return currentAd; }
    bool IsShowingAd() const { return isShowingAd; }
    const std::shared_ptr<engine::Texture>& RenderTexture() const { return renderTexture; }

    void OnCreated() override;
    void OnDestroyed() override;

private:
    void OnUpdate() override;
    void ShowAd();
    void OnAdShown();
    void OnAdHidden(EmbeddedSquare& square);
    void OnTapped(const engine::PointerEvent& event);
    std::string Placement() const { return placement.empty() ? "default" : placement; }

    std::string placement;             ///< Empty for "default".
    int renderTextureResolution = 512; ///< Pixels along each side.
    Ref<engine::Image> rawImage;
    std::shared_ptr<engine::Texture> renderTexture;
    bool isShowingAd = false;
    bool isBeingDestroyed = false;
    std::shared_ptr<EmbeddedSquare> currentAd;
    InteractiveIconsUI::TexturePicture picture;
};

} // namespace Halvern::CrossPromo::Samples
