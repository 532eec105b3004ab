/*
 * Runs a script from standard input against the game and reports the outcome as the exit code.
 * main parses the options and picks the data folder; RunScript starts a Driver, passes it each
 * line until the input ends, and quits. A failed command, an error in the log or an exception from
 * starting or quitting makes the result a failure.
 */
#include "app/wiring/Boot.h"
#include "engine/host/DataFolder.h"
#include "engine/scene/Scene.h"
#include "tools/drive/Commands.h"

#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>
#include <unistd.h>

namespace {

/// Goes on after a command that fails, so that a script can still take a picture of why.
bool RunScript(drive::Driver::Options options, const std::string& scene) {
    engine::DataFolder data(options.dataFolder);
    bool clean = true;
    options.dataFolder = data.Path();
    // Runs again at every restart. It refers to data, clean and scene, which therefore have to
    // outlive the driver.
    options.boot = [&] {
        data.CaptureLog();
        base::LogWritten() += [&](const base::LogLine& line) { clean = clean && !line.IsError(); };
        if (scene == app::MainScene)
            return app::Boot();
        app::Wire();
        engine::Scene::Load(scene);
    };
    drive::Driver driver(options);
    driver.Start();

    int number = 0;
    // Flushed after each line, so that whoever reads the output through a pipe sees the result
    // before sending the next command.
    for (std::string line; std::getline(std::cin, line); std::fflush(stdout)) {
        try {
            // Counted before the line runs, and for comments and empty lines too, so the number
            // matches the script.
            ++number;
            drive::RunCommand(driver, line);
        } catch (const std::exception& error) {
            fmt::print(stderr, "line {}: {}\n", number, error.what());
            clean = false;
        }
    }
    driver.Quit();
    return clean;
}

} // namespace

// A failure that nothing here handles stops the tool with its message, which is what a tool should do.
int main(int count, char** arguments) { // NOLINT(bugprone-exception-escape)
    const std::string scratch = std::filesystem::temp_directory_path() / fmt::format("supermarket-drive-{}", getpid());
    drive::Driver::Options options{.dataFolder = scratch};
    std::string scene(app::MainScene);
    std::pair size{options.width, options.height};

    CLI::App parser("Plays the game without a window, on a clock that only commands move.");
    parser.add_option("--data-dir", options.dataFolder, "Kept afterwards; without it a new game is thrown away");
    parser.add_option("--seed", options.seed, "Of the random generator")->capture_default_str();
    parser.add_option("--size", size, "Of the screen, in pixels; 1280x720 unless given")
        ->delimiter('x')
        ->option_text("WIDTHxHEIGHT")
        ->check(CLI::Range(200, 8192));
    parser.add_option("--scene", scene, "The scene to load")->capture_default_str();
    parser.add_option("--assets", options.assetFolders, "Searched before the shipped ones")
        ->check(CLI::ExistingDirectory);
    parser.footer(drive::CommandHelp());
    CLI11_PARSE(parser, count, arguments);
    std::tie(options.width, options.height) = size;

    bool clean = false;
    try {
        clean = RunScript(options, scene);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
    }
    // Reached after a failure as well, because the exception is caught above. With --data-dir the
    // scratch folder is not used, and removing a missing folder does nothing.
    std::filesystem::remove_all(scratch);
    return clean ? EXIT_SUCCESS : EXIT_FAILURE;
}
