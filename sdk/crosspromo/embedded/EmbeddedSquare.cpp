/*
 * Carries one embedded square from its first show until it hides. Show keeps the texture, host and
 * handler and passes to InternalShow on the main thread, which points the video player at the
 * current file. When a video ends, OnVideoEnded calls Next in automatic mode; Next takes the file
 * and ad info out of a freshly fetched square and runs InternalShow again, so this object, its
 * player and its texture stay the same from video to video. Hide sets isDestroyed, which is never
 * reset, and the steps that run later or from callbacks check that flag before they touch the
 * player.
 */
#include "sdk/crosspromo/embedded/EmbeddedSquare.h"

#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/video/VideoPlayer.h"
#include "sdk/core/Core.h"
#include "sdk/core/Exceptions.h"
#include "sdk/core/frame/ThreadUtility.h"
#include "sdk/core/logging/Log.h"
#include "sdk/crosspromo/CrossPromoService.h"

#include <limits>

namespace Halvern::CrossPromo {

EmbeddedSquare::EmbeddedSquare(std::string assetUrl, bool isVideo,
                               std::shared_ptr<Halvern::CrossPromo::DisplayedAdInfo> info)
    : assetUrl(std::move(assetUrl)), isVideo(isVideo), currentlyDisplayedAdInfo(std::move(info)) {}

// Covers a square released without Hide. Hide sets the player to null, so it is not removed a
// second time here.
EmbeddedSquare::~EmbeddedSquare() {
    if (videoPlayer)
        videoPlayer->Remove();
}

// Hide relies on this check too, so hiding a square twice raises the disposed error instead of
// running the handlers again.
bool EmbeddedSquare::CheckUsable() {
    if (!isDestroyed)
        return true;
    Exceptions::Throw(base::InvalidOperationError(DisposedMessage));
    return false;
}

void EmbeddedSquare::Show() {
    Exceptions::Throw(base::NotSupportedError(
        "An embedded square plays into a texture: call Show(targetTexture, host, hideElementDisplayingAdHandler)."));
}

void EmbeddedSquare::Show(std::shared_ptr<engine::Texture> targetTexture, Ref<engine::SceneObject> host,
                          HideHandler hideElementDisplayingAdHandler) {
    if (!CheckUsable()) {
        ShowFailed();
        return;
    }
    const auto missing = [](const char* name) {
        Exceptions::Throw(base::ArgumentError(fmt::format("Value cannot be null. (Parameter '{}')", name)));
    };
    // The arguments are checked before any field changes, so a refused call leaves the square as
    // it was and can be repeated.
    if (!hideElementDisplayingAdHandler)
        return missing("hideElementDisplayingAdHandler");
    if (!host)
        return missing("host");
    if (!targetTexture)
        return missing("targetTexture");
    renderTexture = std::move(targetTexture);
    hostObject = host;
    hideElementDisplayingAd = std::move(hideElementDisplayingAdHandler);
    // From another thread the show is only queued. The square may be hidden before it runs, which
    // also clears hostObject, so InternalShow has to check isDestroyed first.
    if (ThreadUtility::IsMainThread())
        InternalShow();
    else
        ThreadUtility::ExecuteOnMainThread({this, &EmbeddedSquare::InternalShow});
}

void EmbeddedSquare::InternalShow() {
    if (isDestroyed)
        return;
    // Added at the first video and reused for the following ones, so the host carries one player
    // for this square.
    if (!videoPlayer)
        videoPlayer = hostObject->Add<engine::VideoPlayer>();
    videoPlayer->SetTargetTexture(renderTexture);
    const Callback<> ended{this, &EmbeddedSquare::OnVideoEnded};
    // InternalShow runs once per video. Taking the handler off before adding it keeps a single
    // subscription, even when Next is called in the middle of a video; two would skip a video at
    // the end.
    videoPlayer->LoopPointReached -= ended;
    videoPlayer->LoopPointReached += ended;
    // A file that cannot be played ends the square rather than trying the next one, which may be just as broken.
    videoPlayer->ErrorReceived.Clear();
    videoPlayer->ErrorReceived += Callback<std::string>(this, [this](const std::string& reason) {
        Log::WarningFormat("[CP] Embedded square video could not be played: {0}", reason);
        if (!isDestroyed)
            NoAd();
    });
    // Loops only with automatic following off and looping on. With the defaults, both true, this
    // gives false, and the end of the video leads to Next.
    videoPlayer->SetLooping(!autoDisplayNextCreation && loopCreationInManualMode);
    videoPlayer->SetUrl(assetUrl);
    // If the player reports an error while the address is being set, the handler above has already
    // hidden the square. Shown and the impression must not follow then.
    if (isDestroyed)
        return;
    Shown();
    Log::Info("[CP] Show embedded square with promoted app id " + currentlyDisplayedAdInfo->PromotedAppId() + ".");
    if (autoExecuteImpression)
        ExecuteImpression();
}

void EmbeddedSquare::ExecuteImpression() {
    if (const auto service = Core::GetService<CrossPromoService>())
        service->ExecuteImpression(AdUnit::EmbeddedSquare, currentlyDisplayedAdInfo, true);
}

// Unsubscribes at the first end; InternalShow subscribes again for the next video. A looping video
// therefore comes here once and plays on, since neither branch below applies to it.
void EmbeddedSquare::OnVideoEnded() {
    if (videoPlayer)
        videoPlayer->LoopPointReached -= Callback<>(this, &EmbeddedSquare::OnVideoEnded);
    if (autoDisplayNextCreation)
        Next();
    else if (!loopCreationInManualMode)
        NoAd();
}

void EmbeddedSquare::NoAd() {
    Log::Info("[CP] No ad is available for embedded square.");
    Hide();
}

// Checks again whether the square is usable, because a wait begun by DelayedNext can run out after
// the square was hidden.
void EmbeddedSquare::Next() {
    Log::Info("[CP] Attempt to create the next ad in Embedded square.");
    if (!CheckUsable()) {
        ShowFailed();
        return;
    }
    const auto service = Core::GetService<CrossPromoService>();
    // The fetched square is never shown itself; it only carries the next file and its ad info. No
    // service, no ready ad or an ad of another type all give null, which hides this square.
    const auto next = service ? std::dynamic_pointer_cast<EmbeddedSquare>(service->GetAd(
                                    AdUnit::EmbeddedSquare, currentlyDisplayedAdInfo->PlacementIdentifier()))
                              : nullptr;
    if (!next) {
        NoAd();
        return;
    }
    assetUrl = next->assetUrl;
    isVideo = next->isVideo;
    currentlyDisplayedAdInfo = next->currentlyDisplayedAdInfo;
    InternalShow();
}

void EmbeddedSquare::DelayedNext(float delayInSeconds) {
    if (delayInSeconds < 0)
        Log::Warning("[CP] Delay has been set to be less than 0!");
    // The limit is the smallest positive float, so zero and negative delays go straight to Next
    // after the warning.
    if (delayInSeconds < std::numeric_limits<float>::denorm_min()) {
        Next();
        return;
    }
    // Seconds become whole milliseconds with the fraction dropped: 1.5 gives 1500, and 0.0005
    // gives 0.
    NextAfter(int(double(delayInSeconds) * 1000));
}

Task<> EmbeddedSquare::NextAfter(int milliseconds) {
    co_await base::Delay(milliseconds);
    Next();
}

// Starts the click targets and then applies the configured behaviour without waiting for their
// answer. A set currentClickTask turns further clicks away until AwaitClick clears it. Errors are
// logged here and do not reach the caller.
void EmbeddedSquare::Click() {
    try {
        if (!CheckUsable() || currentClickTask.IsSet())
            return;
        const auto service = Core::GetService<CrossPromoService>();
        if (service) {
            currentClickTask = service->ExecuteClickAsync(AdUnit::EmbeddedSquare, currentlyDisplayedAdInfo);
            // The result belongs to the video that was clicked, even if another one plays by the time it comes.
            AwaitClick(currentClickTask, currentlyDisplayedAdInfo);
        }
        const auto config = Core::Config();
        const auto node =
            config ? config->GetDeserializedPropertyTree<CrossPromoConfigNode>(CrossPromoConfigNode::ConfigNodeKey)
                   : nullptr;
        if (!node)
            throw base::InvalidOperationError("The CrossPromo configuration node is missing.");
        Clicked();
        const EmbeddedSquareAdUnitConfiguration& square = node->embeddedSquareConfiguration;
        switch (square.behaviourOnClick) {
        case EmbeddedSquareBehaviourOnClick::DoNothing:
            break;
        case EmbeddedSquareBehaviourOnClick::Hide:
            Hide();
            break;
        case EmbeddedSquareBehaviourOnClick::ShowNextVideo:
            DelayedNext(square.nextVideoDelay);
            break;
        default:
            throw base::ArgumentError(fmt::format("Specified argument was out of the range of valid values. (Parameter "
                                                  "'behaviourOnClick') Actual value was {}.",
                                                  int(square.behaviourOnClick)));
        }
    } catch (...) {
        Log::ErrorFormat("[CP] Exception during click.\n{0}", std::current_exception());
    }
}

// Both parameters are taken by value, so the task and the ad info stay alive while this waits,
// even when Next replaces currentlyDisplayedAdInfo meanwhile.
Task<> EmbeddedSquare::AwaitClick(Task<bool> click, std::shared_ptr<Halvern::CrossPromo::DisplayedAdInfo> clicked) {
    try {
        const bool result = co_await click;
        clicked->SetAlreadyClicked(result);
    } catch (...) {
        Log::WarningFormat("[CP] Waiting for click task failed: {0}.", std::current_exception());
    }
    // Also after a failure, so that the square takes clicks again.
    currentClickTask = {};
}

void EmbeddedSquare::Hide() {
    if (!CheckUsable())
        return;
    // Set before any handler runs, so that a call coming back from one of them finds the square
    // already ended.
    isDestroyed = true;
    if (videoPlayer) {
        videoPlayer->Stop();
        videoPlayer->Remove();
    }
    videoPlayer = nullptr;
    // Empty when the square was never shown; then only Hidden is raised.
    if (const HideHandler hide = hideElementDisplayingAd)
        hide(*this);
    hostObject = nullptr;
    renderTexture = nullptr;
    Hidden();
    // A square hides once, so its listeners are let go after the event.
    Hidden.Clear();
    hideElementDisplayingAd = nullptr;
    Log::Info("[CP] Hiding embedded square.");
}

// Does nothing while impressions are automatic, since InternalShow has reported this video already
// and it would count twice.
void EmbeddedSquare::Impress() {
    if (!CheckUsable() || autoExecuteImpression)
        return;
    ExecuteImpression();
}

void EmbeddedSquare::AddTrackingParam(const std::string& key, const std::string& value) {
    if (ITrackingEvents* tracking = currentlyDisplayedAdInfo->TrackingEvents())
        tracking->AddParameter(key, value);
}

} // namespace Halvern::CrossPromo
