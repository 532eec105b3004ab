#include "app/wiring/Boot.h"
#include "base/Version.h"
#include "engine/host/DataFolder.h"
#include "engine/host/Play.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

// Play reports and survives what goes wrong while playing. What could still escape is a failed allocation or a mistake
// in the table of options below, and ending the program is right for both.
int main(int count, char** arguments) { // NOLINT(bugprone-exception-escape)
    engine::OpenStandardStreams();
    std::string dataPath = engine::DataFolder::Default("supermarket");
    std::pair size{1280, 720};

    CLI::App options("Supermarket. WASD walks, dragging with the right mouse button looks, the left button taps.");
    options.set_version_flag("--version", fmt::format("{} {}", app::ProductName, base::ProgramVersion()));
    options.add_option("--data-dir", dataPath, "Where saves, settings and logs are kept")->capture_default_str();
    options.add_option("--size", size, "Of the window, in pixels; 1280x720 unless given")
        ->delimiter('x')
        ->option_text("WIDTHxHEIGHT")
        ->check(CLI::Range(200, 8192));
    CLI11_PARSE(options, count, arguments);

    engine::Play({std::string(app::ProductName), dataPath, size.first, size.second}, app::Boot);
}
