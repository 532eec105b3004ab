/*
 * Renders a score offline with FluidSynth. Each track gets the channel of its own index, notes
 * become a sorted list of key changes, and the synth alternates between rendering up to the next
 * change and applying it. Calls to Perform may overlap, as only the setup is done under a shared
 * lock.
 */
#include "tools/bake/baking/sound/Orchestra.h"

#include <algorithm>
#include <fluidsynth.h>
#include <memory>
#include <mutex>

namespace bake {
namespace {

constexpr double RingSeconds = 2.5;
constexpr int VolumeControl = 7, PanControl = 10, ReverbControl = 91, DrumBank = 128;

// The order of the members is the sort order. As velocity follows frame, a release comes before a
// press at the same frame, so a repeated key isn't cut off by the end of its previous note.
struct KeyChange {
    size_t frame;
    int velocity; ///< 0 releases the key.
    int channel;
    int key;

    auto operator<=>(const KeyChange&) const = default;
};

std::vector<KeyChange> KeyChanges(const Score& score) {
    std::vector<KeyChange> changes;
    for (const Note& note : score.notes) {
        // Times are cut down to whole frames: 0.5 seconds is frame 22050.
        changes.push_back({size_t(note.start * SampleRate), note.velocity, int(note.track), note.key});
        changes.push_back({size_t((note.start + note.length) * SampleRate), 0, int(note.track), note.key});
    }
    std::ranges::sort(changes);
    return changes;
}

} // namespace

Samples Perform(const Score& score, const std::filesystem::path& soundFont) {
    // FluidSynth sets up its shared tables and its sample cache on first use, without a lock of its own.
    static std::mutex setUpMutex;
    std::unique_lock settingUp(setUpMutex);
    // Declared before the synth so that it is destroyed after it, since the synth uses the
    // settings.
    const std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)> settings(new_fluid_settings(),
                                                                                  delete_fluid_settings);
    fluid_settings_setnum(settings.get(), "synth.sample-rate", SampleRate);
    fluid_settings_setnum(settings.get(), "synth.reverb.room-size", 0.45);
    fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
    fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
    const std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)> synth(new_fluid_synth(settings.get()),
                                                                         delete_fluid_synth);
    const int font = fluid_synth_sfload(synth.get(), soundFont.c_str(), 0);
    if (font == FLUID_FAILED)
        throw std::runtime_error(soundFont.string() + ": not a sound font");
    settingUp.unlock();

    // The channel goes up only in the last call of the body, and has to match the track index that
    // KeyChanges stores.
    for (int channel = 0; const Track& track : score.tracks) {
        const bool drums = track.program == Track::Drums;
        fluid_synth_program_select(synth.get(), channel, font, drums ? DrumBank : 0, drums ? 0 : track.program);
        fluid_synth_cc(synth.get(), channel, VolumeControl, track.volume);
        fluid_synth_cc(synth.get(), channel, PanControl, track.pan);
        fluid_synth_cc(synth.get(), channel++, ReverbControl, 45);
    }

    Samples samples{2, std::vector<float>(2 * size_t((score.length + RingSeconds) * SampleRate))};
    size_t frame = 0;
    // Writes left and right alternately, from `frame` up to `end`. `end` must not lie before
    // `frame`, which the sorted changes ensure; changes at the same frame render nothing in
    // between.
    const auto playUntil = [&](size_t end) {
        float* out = samples.values.data() + 2 * frame;
        fluid_synth_write_float(synth.get(), int(end - frame), out, 0, 2, out, 1, 2);
        frame = end;
    };
    for (const KeyChange& change : KeyChanges(score)) {
        playUntil(std::min(change.frame, samples.Frames()));
        // A velocity of 0 makes this a release.
        fluid_synth_noteon(synth.get(), change.channel, change.key, change.velocity);
    }
    playUntil(samples.Frames());
    return samples;
}

} // namespace bake
