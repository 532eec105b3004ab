/*
 * Turns `cue` and `song` statements into recipes that render and save a sound when they are run. A
 * cue's layers are added one after another into a single mix that holds one value a frame, and
 * only then is the whole brought to its level and trimmed. A song goes from notation to a score
 * and from there to a performance, which is folded into a loop of the score's length.
 */
#include "tools/bake/baking/sound/SoundRecipes.h"

#include "base/math/Scalar.h"
#include "tools/bake/baking/sound/Orchestra.h"

#include <random>

namespace bake {
namespace {

constexpr float CueLevel = 0.16f;
constexpr float MusicLevel = 0.13f;

/// Mixes in a `tone` or a band of `noise` whose pitch glides from `hz` to `to`, and which dies away by `decay`.
void MixVoice(Samples& mix, const Statement& voice) {
    const float length = voice.Number("length", 0.1f), attack = voice.Number("attack", 0.002f);
    const float from = voice.Number("hz", 440), to = voice.Number("to", from);
    const float gain = voice.Number("gain", 1), decay = voice.Number("decay", 5);
    const float edge = voice.Number("edge", 0), damping = 1 / voice.Number("q", 1);
    const bool isNoise = voice.keyword == "noise";
    // Declared outside the loop over `at`, so repeated hits get different noise, while the fixed
    // seed makes each bake come out alike.
    std::minstd_rand random(unsigned(from) + 1);
    for (const std::string& at : Split(voice.Option("at").value_or("0"), ',')) {
        const size_t first = size_t(voice.ToNumber(at) * SampleRate), count = size_t(length * SampleRate);
        mix.values.resize(std::max(mix.values.size(), first + count));
        float phase = 0, low = 0, band = 0;
        for (size_t i = 0; i < count; ++i) {
            const float progress = float(i) / float(count), time = float(i) / SampleRate;
            // The glide is even in ratio, not in hertz: from 400 to 100 it passes 200 halfway.
            // `turn` is the step in radians for one sample.
            const float turn = 2 * base::Pi * from * std::pow(to / from, progress) / SampleRate;
            float value = 0;
            if (isNoise) {
                const float white = float(random()) / float(random.max()) * 2 - 1;
                low += turn * band;
                band += turn * (white - low - damping * band);
                // The power that the filter lets through grows with `turn / damping`, so this
                // factor keeps the loudness about level as pitch and `q` change.
                value = band * std::sqrt(damping / turn);
            } else {
                phase = std::fmod(phase + turn, 2 * base::Pi);
                value = std::sin(phase) + edge * (std::sin(3 * phase) / 3 + std::sin(5 * phase) / 5);
            }
            // `decay` counts over the whole length, so 5 leaves e^-5, under 1 percent, at the end
            // of a short or a long voice. The last 8 ms also ramp down to nothing, so that the cut
            // makes no click.
            const float envelope = std::min({1.0f, time / attack, (length - time) / 0.008f});
            mix.values[first + i] += gain * value * envelope * std::exp(-decay * progress);
        }
    }
}

/// Mixes in a run of `notes` on a General MIDI instrument, one every `step` seconds.
void MixNotes(Samples& mix, const Statement& run, const std::filesystem::path& soundFont) {
    Score score{{{"", int(run.Number("program", 0))}}};
    double start = run.Number("at", 0);
    for (const std::string& name : run.arguments) {
        score.notes.push_back({0, ReadKey(run, name), 100, start, run.Number("length", 0.2f)});
        score.length = start + score.notes.back().length;
        start += run.Number("step", 0.1f);
    }
    Samples played = Perform(score, soundFont);
    played.SetLoudness(0.15f, 0.05f);
    mix.values.resize(std::max(mix.values.size(), played.Frames()));
    // The performance has two values a frame and the mix one, so left and right are added
    // together.
    for (size_t i = 0; i < played.Frames(); ++i)
        mix.values[i] += run.Number("gain", 1) * (played.values[2 * i] + played.values[2 * i + 1]);
}

Samples MakeCue(const Statement& cue, const std::filesystem::path& soundFont) {
    Samples mix;
    for (const Statement& layer : cue.children) {
        if (layer.keyword == "notes")
            MixNotes(mix, layer, soundFont);
        else if (layer.keyword == "tone" || layer.keyword == "noise")
            MixVoice(mix, layer);
        else
            layer.Fail("a cue is made of 'tone', 'noise' and 'notes'");
    }
    mix.SetLoudness(CueLevel * cue.Number("level", 1), 0.08f);
    mix.TrimAndFade();
    return mix;
}

Samples MakeSong(const Statement& song, const std::filesystem::path& soundFont) {
    const Score score = ReadSong(song);
    Samples music = Perform(score, soundFont);
    music.FoldIntoLoop(size_t(score.length * SampleRate));
    music.SetLoudness(MusicLevel, 3);
    return music;
}

} // namespace

std::vector<Recipe> SoundRecipes(const std::vector<Statement>& sources, const std::filesystem::path& soundFont) {
    std::vector<Recipe> recipes;
    for (const Statement& source : sources) {
        // The lambdas copy the statement and the path, because they run when the caller's list may
        // be gone.
        if (source.keyword == "cue")
            recipes.push_back({"sounds/" + source.Argument(0) + ".wav", source.Text(),
                               [=](const auto& file) { MakeCue(source, soundFont).Save(file); }});
        else if (source.keyword == "song")
            recipes.push_back({"music/" + source.Argument(0) + ".ogg", source.Text(),
                               [=](const auto& file) { MakeSong(source, soundFont).Save(file); }});
        else
            source.Fail("expected 'cue' or 'song'");
    }
    return recipes;
}

} // namespace bake
