#pragma once

#include "engine/animation/Playback.h"

namespace engine {

/// Plays the clips of the model on its object or below it. An unknown name throws ArgumentError.
class ClipPlayer : public Component {
public:
    static void Describe(base::TypeBuilder<ClipPlayer>& type);

    /// In the model's order.
    std::vector<std::string> ClipNames();

    /// The default clip, if there is one.
    void Play();
    void Play(std::string_view name) { CrossFade(name, 0); }
    /// Drops the queue. A clip that is already playing carries on.
    void CrossFade(std::string_view name, float seconds = 0.3f);
    /// Fades over to the clip as those before it end.
    void CrossFadeQueued(std::string_view name, float seconds = 0.3f);
    /// Holds the present pose.
    void Stop();

    bool IsPlaying() const { return playback && playback->Current(); }
    bool IsPlaying(std::string_view name) const { return IsPlaying() && playback->Current()->name == name; }

    void OnStarted() override;

    std::string defaultClip; ///< Plays from the start, unless another already does.
    float speed = 1;

private:
    struct Queued {
        const Clip* clip;
        float fade;
    };

    void OnUpdate() override;
    Playback& Player();

    std::optional<Playback> playback;
    std::vector<Queued> queue;
};

} // namespace engine
