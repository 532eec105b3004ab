#pragma once

#include <vector>

namespace engine {

/// The sound output. Until one is opened the game runs silently, and sources keep time all the same.
class Audio {
public:
    static constexpr int SampleRate = 44100;

    /// False when the machine has no sound device.
    static bool OpenDevice();
    /// Mixes into memory instead, for Mix to read.
    static void OpenLoopback();
    static bool IsOpen();

    /// The next seconds of the loopback output, in mono.
    static std::vector<float> Mix(float seconds);
};

void RegisterAudioTypes();

} // namespace engine
