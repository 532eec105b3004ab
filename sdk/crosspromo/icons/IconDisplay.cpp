#include "sdk/crosspromo/icons/IconDisplay.h"

#include "base/Clock.h"
#include "base/Files.h"
#include "engine/render/Texture.h"
#include "sdk/core/logging/Log.h"
#include "sdk/crosspromo/codecs/GifDecoder.h"

#include <chrono>
#include <thread>

namespace Halvern::CrossPromo::InteractiveIconsUI {

IconDisplay::IconDisplay(Ref<Engine::IFrameHostService> host, std::string id, std::string assetPath,
                         std::function<void(bool)> shownCallback)
    : id(std::move(id)), assetPath(std::move(assetPath)), host(host) {
    frames.reserve(MaxFramesCount);
    if (!host)
        return;
    if (this->assetPath.ends_with(".gif"))
        gifRoutine = host->StartRoutine([this] { return LoadGif(); });
    stillRoutine = host->StartRoutine([this, shownCallback] { return LoadStill(shownCallback); });
}

IconDisplay::~IconDisplay() {
    StopAll();
}

void IconDisplay::StopAll() {
    stillRoutine.Stop();
    gifRoutine.Stop();
    cycle.Stop();
}

// The cached file's name is read as it stands: it may hold characters that an address would escape.
Routine IconDisplay::LoadStill(std::function<void(bool)> shownCallback) {
    const std::string path = assetPath;
    Task<engine::Bitmap> loading =
        base::RunInBackground([path] { return engine::Bitmap::Decode(base::ReadFile(path)); });
    std::shared_ptr<engine::Texture> loaded;
    try {
        engine::Bitmap bitmap = co_await loading;
        loaded = std::make_shared<engine::Texture>(std::move(bitmap));
    } catch (const std::exception& error) {
        Log::WarningFormat("[CP] Icon picture {0} could not be loaded: {1}", path, error.what());
    }
    if (disposed)
        co_return;
    still = loaded;
    if (!cycle.IsRunning())
        tex = loaded;
    if (shownCallback)
        shownCallback(loaded != nullptr);
}

Routine IconDisplay::LoadGif() {
    const std::string path = assetPath;
    // A file that cannot be read gives no bytes, which the decoder then refuses.
    const Task<std::string> reading = base::RunInBackground([path] {
        try {
            return base::ReadFile(path);
        } catch (const std::exception&) {
            return std::string();
        }
    });
    const std::string bytes = co_await reading;
    if (disposed)
        co_return;

    const auto started = std::chrono::steady_clock::now();
    images = std::make_shared<std::vector<Codecs::GifImage>>();
    images->reserve(MaxFramesCount);
    // The worker fills its own list, which the main thread reads only once the worker is done.
    const auto decoded = images;
    const Task<> decoding = base::RunInBackground([bytes, decoded] {
        Codecs::GifDecoder decoder(bytes);
        while (const Codecs::GifImage* image = decoder.NextImage()) {
            decoded->push_back(image->Clone());
            std::this_thread::yield();
        }
    });
    // Named, not a temporary of the await: the compiler mishandles temporaries that own something there.
    const base::Wait finished = base::Until([decoding] { return decoding.IsDone(); });
    co_await finished;
    if (disposed)
        co_return;
    if (decoding.Succeeded()) {
        const auto elapsed = std::chrono::steady_clock::now() - started;
        Log::InfoFormat("Gif loaded in {0}ms.", std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
    } else {
        // What was decoded before the damage is still shown.
        Log::WarningFormat("[CP] Icon animation {0} is damaged: {1}", path, decoding.Failure());
    }
    for (const Codecs::GifImage& image : *images)
        frames.push_back({image.delayInMilliseconds, image.CreateTexture()});
    images->clear();
    images = nullptr;
    cycle = host->StartRoutine([this] { return CycleFrames(); });
}

Routine IconDisplay::CycleFrames() {
    if (frames.empty())
        co_return;
    std::size_t index = 0;
    double elapsed = 0;
    double lastSwitch = 0;
    // The still picture stays until the first switch.
    for (;;) {
        co_await base::NextFrame();
        elapsed += base::Clock::DeltaTime();
        if (elapsed - lastSwitch > frames[index].delayInMilliseconds / 1000.0) {
            lastSwitch = elapsed;
            index = (index + 1) % frames.size();
            tex = frames[index].texture;
        }
    }
}

void IconDisplay::Dispose() {
    disposed = true;
    StopAll();
    tex = nullptr;
    still = nullptr;
    frames.clear();
    images = nullptr;
}

} // namespace Halvern::CrossPromo::InteractiveIconsUI
