#include "engine/host/Play.h"

#include "engine/audio/Audio.h"
#include "engine/host/DataFolder.h"
#include "engine/host/Engine.h"
#include "engine/host/Window.h"

namespace engine {

void Play(const PlayOptions& options, const std::function<void()>& boot) {
    try {
        Window window(options.title, options.width, options.height);
        DataFolder data(options.dataFolder);
        data.CaptureLog();
        StartEngine(data.Path());
        Audio::OpenDevice();
        boot();
        window.Run();
        QuitEngine();
    } catch (const std::exception& error) {
        // No object is told that the program ends, so a half-loaded game saves nothing.
        fmt::print(stderr, "{}\n", error.what());
        std::_Exit(EXIT_FAILURE);
    }
    ResetEngine();
}

} // namespace engine
