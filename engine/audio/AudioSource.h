#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace engine {

/// One voice. It sounds the same wherever its object is, and falls silent while the app is in the background.
class AudioSource : public Component {
public:
    static void Describe(base::TypeBuilder<AudioSource>& type);

    const std::shared_ptr<AudioClip>& Clip() const { return clip; }
    /// Stops what is playing.
    void SetClip(std::shared_ptr<AudioClip> value);

    /// From the beginning, or from where it was paused.
    void Play();
    void Pause();
    void Stop();
    bool IsPlaying() const;

    /// From 0 to 1.
    float Volume() const { return volume; }
    void SetVolume(float value);
    bool IsMuted() const { return muted; }
    void SetMuted(bool value);
    /// 2 plays twice as fast, an octave higher.
    void SetPitch(float value);
    void SetLooping(bool value);

    void OnDisabled() override { Stop(); }
    void OnPauseChanged(bool paused) override;

private:
    enum class State { Stopped, Playing, Paused };

    /// Seconds into the clip, by our own clock, so that a run does not depend on the sound device.
    double Played() const;
    void Mark();
    void ApplySettings();

    std::shared_ptr<AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    bool looping = false;
    bool muted = false;

    bool inBackground = false;
    State state = State::Stopped;
    double playedAtMark = 0;
    base::Stopwatch sinceMark;
    unsigned voice = 0;
};

} // namespace engine
