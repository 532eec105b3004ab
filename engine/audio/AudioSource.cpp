/*
 * Plays a clip through an OpenAL source and keeps its own count of the position in it. Played adds
 * the time since the last Mark, scaled by pitch, to what was counted before, so pausing, resuming
 * and changing the pitch call Mark first. The source lives from Play to Stop, and settings made
 * without one take effect at the next Play.
 */
#include "engine/audio/AudioSource.h"

#include "base/types/TypeBuilder.h"

#include <AL/al.h>

namespace engine {

void AudioSource::Describe(base::TypeBuilder<AudioSource>& type) {
    type.Field("clip", &AudioSource::clip).Field("volume", &AudioSource::volume).Field("pitch", &AudioSource::pitch);
    type.Field("looping", &AudioSource::looping).Method("Play", &AudioSource::Play).Method("Stop", &AudioSource::Stop);
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> value) {
    // This deletes the source before the clip can go, as OpenAL will not delete a buffer that a
    // source still uses.
    Stop();
    clip = std::move(value);
}

void AudioSource::Play() {
    if (state != State::Paused)
        Stop();
    if (!clip || !IsActive())
        return;
    Mark();
    state = State::Playing;
    if (clip->buffer && !voice) {
        alGenSources(1, &voice);
        alSourcei(voice, AL_BUFFER, static_cast<int>(clip->buffer));
    }
    ApplySettings();
    if (voice)
        alSourcePlay(voice);
}

void AudioSource::Pause() {
    if (!IsPlaying())
        return;
    // Mark must still see the Playing state, or the time since the last mark would be lost.
    Mark();
    state = State::Paused;
    if (voice)
        alSourcePause(voice);
}

void AudioSource::Stop() {
    state = State::Stopped;
    playedAtMark = 0;
    if (voice)
        alDeleteSources(1, &voice);
    voice = 0;
}

bool AudioSource::IsPlaying() const {
    return state == State::Playing && (looping || Played() < clip->Seconds());
}

void AudioSource::SetVolume(float value) {
    volume = base::Clamp01(value);
    ApplySettings();
}

void AudioSource::SetMuted(bool value) {
    muted = value;
    ApplySettings();
}

void AudioSource::SetPitch(float value) {
    // Two seconds at pitch 1 and then three at pitch 2 give 2 + 3 * 2 = 8 seconds; without the
    // mark all five would count double.
    Mark();
    pitch = value;
    ApplySettings();
}

void AudioSource::SetLooping(bool value) {
    // A clip that has run out keeps the Playing state, so without this Stop turning looping on
    // would make it count as playing again.
    if (state == State::Playing && !IsPlaying())
        Stop();
    looping = value;
    ApplySettings();
}

void AudioSource::OnPauseChanged(bool paused) {
    inBackground = paused;
    ApplySettings();
}

double AudioSource::Played() const {
    return playedAtMark + (state == State::Playing ? sinceMark.Seconds() * pitch : 0);
}

void AudioSource::Mark() {
    playedAtMark = Played();
    sinceMark.Restart();
}

void AudioSource::ApplySettings() {
    if (!voice)
        return;
    alSourcef(voice, AL_GAIN, muted || inBackground ? 0 : volume);
    alSourcef(voice, AL_PITCH, pitch);
    alSourcei(voice, AL_LOOPING, looping);
}

} // namespace engine
