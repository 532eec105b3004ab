#pragma once

#include "sdk/core/frame/IFrameHostService.h"
#include "sdk/crosspromo/codecs/GifImage.h"

namespace engine {
class Texture;
}

namespace Halvern::CrossPromo::InteractiveIconsUI {

/// Loads the picture of an interactive icon and, for a GIF, cycles its frames. The still picture comes first and
/// decides whether the icon counts as shown; a GIF is decoded on a worker thread meanwhile and takes over once its
/// frames are made.
class IconDisplay : public base::Tracked {
public:
    static constexpr int MaxFramesCount = 60; ///< The frame lists' first capacity; animations may have more.

    /// Starts loading at once. `shownCallback` is told whether the still picture loaded.
    IconDisplay(Ref<Engine::IFrameHostService> host, std::string id, std::string assetPath,
                std::function<void(bool)> shownCallback);
    ~IconDisplay() override;
    IconDisplay(const IconDisplay&) = delete;
    IconDisplay& operator=(const IconDisplay&) = delete;

    /// Stops loading and animating and lets go of every texture the display made. It then calls nothing back.
    void Dispose();

    const std::string& Id() const { return id; }
    /// The picture to show now; none until one has loaded.
    const std::shared_ptr<engine::Texture>& Tex() const { return tex; }
    bool IsReady() const { return tex != nullptr || !frames.empty(); }
    const std::vector<Codecs::DisplayFrame>& Frames() const { return frames; }
    bool IsAnimating() const { return cycle.IsRunning(); }

private:
    Routine LoadStill(std::function<void(bool)> shownCallback);
    Routine LoadGif();
    Routine CycleFrames();
    void StopAll();

    std::vector<Codecs::DisplayFrame> frames;
    std::string id;
    std::string assetPath;
    std::shared_ptr<engine::Texture> tex;
    std::shared_ptr<engine::Texture> still;
    std::shared_ptr<std::vector<Codecs::GifImage>> images;
    Ref<Engine::IFrameHostService> host;
    Routine stillRoutine, gifRoutine, cycle;
    bool disposed = false;
};

} // namespace Halvern::CrossPromo::InteractiveIconsUI
