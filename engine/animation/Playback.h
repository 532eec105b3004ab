#pragma once

#include "engine/render/Model.h"

#include <span>

namespace engine {

/// Poses a model's nodes by one clip at a time, fading over from wherever they stood. A node that the clip has no
/// track for goes back to rest during the fade and is then left to others.
class Playback {
public:
    /// Uses the rig on the object or below it. Without one there are no clips.
    explicit Playback(const SceneObject& object);

    std::span<const Clip> Clips() const;
    /// Throws ArgumentError when the model has no such clip.
    const Clip& Find(std::string_view name) const;

    /// Null when stopped.
    const Clip* Current() const { return clip; }
    /// Seconds until the current clip ends; endless for one that loops.
    float TimeLeft() const;

    void Start(const Clip& next, float fadeSeconds);
    /// Leaves the nodes as they stand.
    void Stop() { clip = nullptr; }
    /// A clip that does not loop stops in its last pose. The speed applies to the clip, not to the fade.
    void Advance(float seconds, float speed);

private:
    struct Channel {
        Ref<SceneObject> object;
        int node;
        const ClipTrack* track = nullptr;
        bool returning = false; ///< On its way back to rest.
        PoseKey from;
    };

    PoseKey RestPose(const Channel& channel) const;

    std::shared_ptr<const Model> model;
    std::vector<Channel> channels;
    const Clip* clip = nullptr;
    float time = 0;
    float fadeTime = 0;
    float fadeLeft = 0;
};

} // namespace engine
