/*
 * Registers the two animation components with the type system, under the names given as strings
 * here.
 */
#include "engine/animation/AnimationTypes.h"

#include "base/types/TypeBuilder.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"

namespace engine {

void RegisterAnimationTypes() {
    base::RegisterType<Animator>("Animator");
    base::RegisterType<ClipPlayer>("ClipPlayer");
}

} // namespace engine
