#pragma once

#include <filesystem>
#include <vector>

namespace bake {

constexpr int SampleRate = 44100;

/// Interleaved sound from -1 to 1.
struct Samples {
    int channels = 1;
    std::vector<float> values;

    size_t Frames() const { return values.size() / channels; }

    /// Scales the loudest stretch of `window` seconds to the RMS `level`, rounding off peaks that would clip.
    void SetLoudness(float level, float window);
    /// Cuts the inaudible tail and fades both ends to exactly zero.
    void TrimAndFade();
    /// Shortens to `frames` and mixes what rang on into the start, so that the end runs into the beginning.
    void FoldIntoLoop(size_t frames);
    /// As Ogg Vorbis or 16-bit WAV, by the file's extension.
    void Save(const std::filesystem::path& file) const;
};

} // namespace bake
