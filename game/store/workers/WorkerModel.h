#pragma once

#include "game/core/Vocabulary.h"

namespace engine {
class ClipPlayer;
}

namespace game {

/// A worker's animations.
class WorkerModel : public Component {
public:
    static void Describe(TypeBuilder<WorkerModel>& type);

    void PlayIdleAnimation();
    void PlayWalkingAnimation();
    /// Once, then back to idle.
    void PlayInteractionAnimation();

private:
    Ref<engine::ClipPlayer> animation;
    std::string idleAnimationClip;
    std::string walkingAnimationClip;
    std::string interactionAnimationClip;
};

} // namespace game
