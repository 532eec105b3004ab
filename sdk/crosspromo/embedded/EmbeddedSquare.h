#pragma once

#include "sdk/crosspromo/DisplayedAdInfo.h"

namespace engine {
class SceneObject;
class Texture;
class VideoPlayer;
} // namespace engine

namespace Halvern::CrossPromo {

/// A square video of a promoted app, played from its downloaded file into a texture that the game shows where it
/// likes. Once shown it goes on by itself: at the end of each video the next ready one of its placement follows in the
/// same texture, or, in manual mode, the video loops. Hiding ends it for good.
class EmbeddedSquare : public base::Tracked, public IAd {
public:
    static constexpr char DisposedMessage[] =
        "This ad is disposed and should no longer be used. Request new ad through the service.";
    using HideHandler = std::function<void(EmbeddedSquare&)>;

    EmbeddedSquare(std::string assetUrl, bool isVideo, std::shared_ptr<Halvern::CrossPromo::DisplayedAdInfo> info);
    ~EmbeddedSquare() override;

    const IAdInfo& DisplayedAdInfo() const override { return *currentlyDisplayedAdInfo; }
    /// Not for squares: they need a texture and an object to play on.
    void Show() override;
    /// Plays into the texture, with the video player on the host object; the handler is told when the square hides.
    /// Any thread.
    void Show(std::shared_ptr<engine::Texture> targetTexture, Ref<engine::SceneObject> host,
              HideHandler hideElementDisplayingAdHandler);
    void Click() override;
    void Hide() override;
    void Destroy() override { Hide(); }
    /// Only when the square does not report its impressions by itself.
    void Impress() override;
    void AddTrackingParam(const std::string& key, const std::string& value) override;
    /// The next ready video after that many seconds; at once for zero or less.
    void DelayedNext(float delayInSeconds);
    /// Plays the next ready video of the placement, or hides when there is none.
    void Next();

    const std::string& AssetUrl() const { return assetUrl; }
    bool IsVideo() const { return isVideo; }
    bool IsDestroyed() const { return isDestroyed; }
    bool IsClickPending() const { return currentClickTask.IsSet(); }
    /// None before the first show and after hiding.
    Ref<engine::VideoPlayer> Player() const { return videoPlayer; }

    /// Each video shown reports its impression by itself; when false the host calls Impress.
    bool AutoExecuteImpression() const { return autoExecuteImpression; }
    void SetAutoExecuteImpression(bool value) { autoExecuteImpression = value; }
    /// The next video follows at the end of each; when false the square is in manual mode.
    bool AutoDisplayNextCreation() const { return autoDisplayNextCreation; }
    void SetAutoDisplayNextCreation(bool value) { autoDisplayNextCreation = value; }
    /// In manual mode the video loops; when false the square hides at the end of its video.
    bool LoopCreationInManualMode() const { return loopCreationInManualMode; }
    void SetLoopCreationInManualMode(bool value) { loopCreationInManualMode = value; }

private:
    /// False, after the disposed error, when the square may no longer be used.
    bool CheckUsable();
    void InternalShow();
    void ExecuteImpression();
    void OnVideoEnded();
    void NoAd();
    Task<> NextAfter(int milliseconds);
    Task<> AwaitClick(Task<bool> click, std::shared_ptr<Halvern::CrossPromo::DisplayedAdInfo> clicked);

    std::string assetUrl;
    bool isVideo = true;
    std::shared_ptr<Halvern::CrossPromo::DisplayedAdInfo> currentlyDisplayedAdInfo;
    bool isDestroyed = false;
    bool autoExecuteImpression = true;
    bool autoDisplayNextCreation = true;
    bool loopCreationInManualMode = true;
    Ref<engine::VideoPlayer> videoPlayer;
    Ref<engine::SceneObject> hostObject;
    std::shared_ptr<engine::Texture> renderTexture;
    HideHandler hideElementDisplayingAd;
    Task<bool> currentClickTask;
};

} // namespace Halvern::CrossPromo
