#include "engine/host/Play.h"

#include "engine/audio/Audio.h"
#include "engine/host/DataFolder.h"
#include "engine/host/Engine.h"
#include "engine/host/Window.h"

#include <fcntl.h>
#include <unistd.h>

namespace engine {

void OpenStandardStreams() {
    for (int descriptor = 0; descriptor <= 2; ++descriptor) {
        if (fcntl(descriptor, F_GETFD) != -1 || errno != EBADF)
            continue;
        // The lowest free number is the one that is missing, as the lower ones are open by now.
        const int opened = open("/dev/null", descriptor == 0 ? O_RDONLY : O_WRONLY);
        if (opened > descriptor) {
            dup2(opened, descriptor);
            close(opened);
        }
    }
}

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
        base::PrintLine(stderr, error.what());
        std::_Exit(EXIT_FAILURE);
    }
    ResetEngine();
}

} // namespace engine
