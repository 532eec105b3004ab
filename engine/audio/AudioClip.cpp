/*
 * Turns a sound file into 16-bit samples with libsndfile and hands them to an OpenAL buffer. Load
 * does it all at once, while LoadAsync decodes in the background and makes the buffer afterwards
 * in the coroutine. If no output is open, just the header is read, so the clip knows its length
 * but has no buffer.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/Audio.h"
#include "engine/scene/Resources.h"

#include <AL/al.h>
#include <algorithm>
#include <sndfile.h>

namespace engine {
namespace {

std::string FileOf(const std::string& path) {
    const std::string compressed = Resources::Find(path + ".ogg");
    return compressed.empty() ? Resources::Locate(path + ".wav") : compressed;
}

} // namespace

struct AudioClip::Samples {
    SF_INFO format{};
    std::vector<short> values;
};

AudioClip::Samples AudioClip::Decode(const std::string& file, bool withSound) {
    Samples samples;
    const std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> sound(sf_open(file.c_str(), SFM_READ, &samples.format), sf_close);
    if (!sound || samples.format.channels > 2)
        throw AssetError(file + ": not a mono or stereo sound");
    // Read as floats: a compressed peak just above full scale would wrap round as a 16-bit number.
    float block[4096];
    // The block holds 4096 values, a whole number of frames in mono and in stereo. A value of 1.2
    // is clamped to 1 and stored as 32767.
    while (const sf_count_t count = withSound ? sf_read_float(sound.get(), block, std::size(block)) : 0) {
        std::transform(block, block + count, std::back_inserter(samples.values),
                       [](float value) { return static_cast<short>(std::clamp(value, -1.0f, 1.0f) * 32767); });
    }
    return samples;
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
    return std::shared_ptr<AudioClip>(new AudioClip(path, Decode(FileOf(path), Audio::IsOpen())));
}

base::Task<std::shared_ptr<AudioClip>> AudioClip::LoadAsync(std::string path) {
    // The path is resolved and the output checked before the job starts, which leaves only the
    // decoding to the other thread.
    const auto decoding = base::RunInBackground([file = FileOf(path), withSound = Audio::IsOpen()] {
        return std::make_shared<Samples>(Decode(file, withSound));
    });
    const std::shared_ptr<Samples> samples = co_await decoding;
    co_return std::shared_ptr<AudioClip>(new AudioClip(path, *samples));
}

// A frame covers both channels, so 66150 frames at 44100 per second last 1.5 seconds in stereo
// too.
AudioClip::AudioClip(std::string path, const Samples& samples)
    : path(std::move(path)),
      seconds(static_cast<float>(samples.format.frames) / static_cast<float>(samples.format.samplerate)) {
    if (samples.values.empty())
        return;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, samples.format.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.values.data(),
                 static_cast<int>(samples.values.size() * sizeof(short)), samples.format.samplerate);
}

AudioClip::~AudioClip() {
    if (buffer && Audio::IsOpen())
        alDeleteBuffers(1, &buffer);
}

} // namespace engine
