/*
 * Shapes interleaved sound in place and writes it out with libsndfile. Lengths are counted in
 * frames outside but in single values within, so each method converts by `channels`.
 */
#include "tools/bake/baking/sound/Samples.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <sndfile.h>

namespace bake {

void Samples::SetLoudness(float level, float window) {
    const size_t span = size_t(window * SampleRate) * channels;
    // Starting just above 0 keeps silence from causing a division by zero below.
    double energy = 0, loudest = 1e-12;
    for (size_t i = 0; i < values.size(); ++i) {
        // A running sum over the last `span` values: the newest is added and the one that leaves
        // the window is taken off. A sound shorter than the window counts as padded with silence.
        energy += values[i] * values[i] - (i >= span ? values[i - span] * values[i - span] : 0);
        loudest = std::max(loudest, energy);
    }
    const float gain = level / float(std::sqrt(loudest / double(span)));
    constexpr float Knee = 0.6f, Headroom = 0.3f;
    for (float& value : values) {
        value *= gain;
        // Leaves values up to 0.6 alone and bends larger ones towards 0.9: 1.2 becomes 0.6 + 0.3 *
        // tanh(2), about 0.89.
        if (std::abs(value) > Knee)
            value = std::copysign(Knee + Headroom * std::tanh((std::abs(value) - Knee) / Headroom), value);
    }
}

void Samples::TrimAndFade() {
    size_t length = values.size();
    while (length > 0 && std::abs(values[length - 1]) < 0.002f)
        --length;
    // Rounds to whole frames and keeps at least one, even for silence. In stereo, 5 values become
    // 6.
    values.resize((length / channels + 1) * channels);
    constexpr float FadeIn = 0.001f * SampleRate, FadeOut = 0.015f * SampleRate;
    for (size_t i = 0; i < values.size(); ++i) {
        const size_t frame = i / channels;
        values[i] *= std::min({1.0f, float(frame) / FadeIn, float(Frames() - 1 - frame) / FadeOut});
    }
}

void Samples::FoldIntoLoop(size_t frames) {
    const size_t length = frames * channels;
    // The remainder wraps a tail longer than the loop round several times. `frames` must be above
    // 0 if there is any sound.
    for (size_t i = length; i < values.size(); ++i)
        values[i % length] += values[i];
    values.resize(length);
}

void Samples::Save(const std::filesystem::path& file) const {
    SF_INFO info{.samplerate = SampleRate, .channels = channels};
    info.format = file.extension() == ".ogg" ? SF_FORMAT_OGG | SF_FORMAT_VORBIS : SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    const std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> output(sf_open(file.c_str(), SFM_WRITE, &info), sf_close);
    // The Vorbis encoder keeps a whole block on the stack.
    constexpr size_t Block = 4096;
    for (size_t frame = 0; frame < Frames(); frame += Block) {
        const auto count = sf_count_t(std::min(Block, Frames() - frame));
        // Catches both a file that didn't open and a block that was cut short.
        if (!output || sf_writef_float(output.get(), &values[frame * channels], count) != count)
            throw std::runtime_error(file.string() + ": cannot be written");
    }
}

} // namespace bake
