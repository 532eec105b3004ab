#include "app/wiring/Boot.h"
#include "base/Errors.h"
#include "engine/host/DataFolder.h"
#include "engine/host/Engine.h"
#include "engine/host/Window.h"

#include <CLI/CLI.hpp>

namespace {

void Play(const std::string& dataPath, int width, int height) {
    engine::Window window("Supermarket", width, height);
    engine::DataFolder data(dataPath);
    data.CaptureLog();
    engine::StartEngine(data.Path());
    app::Boot();
    window.Run();
    engine::QuitEngine();
    engine::ResetEngine();
}

} // namespace

int main(int count, char** arguments) {
    std::string dataPath = engine::DataFolder::Default("supermarket");
    std::pair size{1280, 720};

    CLI::App options("Supermarket. WASD walks, dragging with the right mouse button looks, the left button taps.");
    options.set_version_flag("--version", "Supermarket " VERSION);
    options.add_option("--data-dir", dataPath, "Where saves, settings and logs are kept")->capture_default_str();
    options.add_option("--size", size, "Of the window, in pixels; 1280x720 unless given")
        ->delimiter('x')
        ->option_text("WIDTHxHEIGHT")
        ->check(CLI::Range(200, 8192));
    CLI11_PARSE(options, count, arguments);

    try {
        Play(dataPath, size.first, size.second);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        // No object is told that the program ends, so a half-loaded game saves nothing.
        fmt::print(stderr, "{}\n", error.what());
        std::_Exit(EXIT_FAILURE);
    }
}
