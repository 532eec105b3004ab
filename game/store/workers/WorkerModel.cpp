/*
 * Cross-fades a worker between its idle, walking and interaction clips, all on one clip player.
 */
#include "game/store/workers/WorkerModel.h"

#include "base/types/TypeBuilder.h"
#include "engine/animation/ClipPlayer.h"

namespace game {

void WorkerModel::Describe(TypeBuilder<WorkerModel>& type) {
    type.Field("animation", &WorkerModel::animation)
        .Field("idleAnimationClip", &WorkerModel::idleAnimationClip)
        .Field("walkingAnimationClip", &WorkerModel::walkingAnimationClip)
        .Field("interactionAnimationClip", &WorkerModel::interactionAnimationClip);
}

void WorkerModel::PlayIdleAnimation() {
    animation->CrossFade(idleAnimationClip);
}

void WorkerModel::PlayWalkingAnimation() {
    animation->CrossFade(walkingAnimationClip);
}

void WorkerModel::PlayInteractionAnimation() {
    animation->CrossFade(interactionAnimationClip);
    // Queued behind the interaction clip, since a plain CrossFade here would replace the
    // interaction before it was seen.
    animation->CrossFadeQueued(idleAnimationClip, 0.3f);
}

} // namespace game
