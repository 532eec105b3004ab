#pragma once

#include <functional>
#include <string>

namespace engine {

struct PlayOptions {
    std::string title;
    std::string dataFolder;
    int width = 1280;
    int height = 720;
};

/// Puts /dev/null on whichever of descriptors 0 to 2 the program was started without. Call it first in main(), before
/// anything opens a file: a file that took one of those numbers would receive whatever is written to that stream.
void OpenStandardStreams();

/// The whole life of the program in a window; `boot` registers types and loads the first scene. When it cannot start,
/// the process ends with one line on standard error and a failing status, and nothing is saved.
void Play(const PlayOptions& options, const std::function<void()>& boot);

} // namespace engine
