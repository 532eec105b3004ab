/*
 * Keeps an image widget filled with embedded squares by polling. While nothing is showing,
 * OnUpdate asks the service for a ready video and ShowAd starts it in the component's own texture;
 * the widget appears with the first Shown and disappears in OnAdHidden, which clears isShowingAd
 * so that polling starts again. The square moves from video to video by itself in between.
 */
#include "sdk/crosspromo/embedded/NativeAdVideoPlayerSample.h"

#include "base/types/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "sdk/core/Core.h"
#include "sdk/core/logging/Log.h"
#include "sdk/crosspromo/CrossPromoService.h"

namespace Halvern::CrossPromo::Samples {

void NativeAdVideoPlayerSample::Describe(base::TypeBuilder<NativeAdVideoPlayerSample>& type) {
    type.Field("placement", &NativeAdVideoPlayerSample::placement)
        .Field("renderTextureResolution", &NativeAdVideoPlayerSample::renderTextureResolution)
        .Field("rawImage", &NativeAdVideoPlayerSample::rawImage);
}

void NativeAdVideoPlayerSample::OnCreated() {
    // A texture needs at least one pixel, so a resolution of 0 or -5 becomes 1.
    const int side = std::max(1, renderTextureResolution);
    renderTexture = std::make_shared<engine::Texture>(engine::Bitmap::Filled(side, side, {0, 0, 0, 1}));
    // Without an assigned widget, the one on the component's own object is used.
    if (!rawImage)
        rawImage = Object().Get<engine::Image>();
    if (rawImage) {
        picture.Show(*rawImage, renderTexture);
        rawImage->PointerUp += {this, &NativeAdVideoPlayerSample::OnTapped};
        rawImage->SetEnabled(false);
    }
}

void NativeAdVideoPlayerSample::OnUpdate() {
    if (rawImage && isShowingAd)
        picture.Show(*rawImage, renderTexture);
    if (isShowingAd)
        return;
    const Ref<CrossPromoService> service = Core::GetService<CrossPromoService>();
    if (service && service->IsAdAvailable(AdUnit::EmbeddedSquare, Placement()))
        ShowAd();
}

void NativeAdVideoPlayerSample::ShowAd() {
    Log::Info("[CP] Show Ad");
    isShowingAd = true;
    if (!currentAd) {
        const Ref<CrossPromoService> service = Core::GetService<CrossPromoService>();
        currentAd = service ? service->GetAd<EmbeddedSquare>(Placement()) : nullptr;
    }
    // Reported ready but handed out nothing: try again at the next ready video.
    if (!currentAd) {
        isShowingAd = false;
        return;
    }
    currentAd->Shown += {this, &NativeAdVideoPlayerSample::OnAdShown};
    // The square can outlive this component, so the handler checks the component's lifetime before
    // touching it.
    currentAd->Show(renderTexture, &Object(), [this, life = Lifetime()](EmbeddedSquare& square) {
        if (life.IsAlive())
            OnAdHidden(square);
    });
}

// The square raises Shown for each video, but the widget needs switching on only once because the
// texture stays the same. Hence the unsubscribing at the first call.
void NativeAdVideoPlayerSample::OnAdShown() {
    if (currentAd)
        currentAd->Shown -= {this, &NativeAdVideoPlayerSample::OnAdShown};
    if (rawImage) {
        rawImage->SetEnabled(true);
        picture.Show(*rawImage, renderTexture);
    }
}

// When OnDestroyed hides the square, this handler runs inside that Hide. It returns early then and
// leaves the clearing to OnDestroyed.
void NativeAdVideoPlayerSample::OnAdHidden(EmbeddedSquare&) {
    if (isBeingDestroyed)
        return;
    currentAd = nullptr;
    isShowingAd = false;
    if (rawImage)
        rawImage->SetEnabled(false);
}

void NativeAdVideoPlayerSample::OnTapped(const engine::PointerEvent&) {
    Log::Info("[CP] Clicked an ad");
    if (currentAd)
        currentAd->Click();
}

void NativeAdVideoPlayerSample::OnDestroyed() {
    isBeingDestroyed = true;
    if (currentAd) {
        currentAd->Shown -= {this, &NativeAdVideoPlayerSample::OnAdShown};
        // Hiding a square that has already ended would raise its disposed error.
        if (!currentAd->IsDestroyed())
            currentAd->Hide();
    }
    currentAd = nullptr;
    picture.Forget();
    renderTexture = nullptr;
}

} // namespace Halvern::CrossPromo::Samples
