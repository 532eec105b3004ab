#include "game/store/upkeep/FireSprinklersController.h"

#include "base/types/TypeBuilder.h"
#include "engine/render/ParticleSystem.h"

namespace game {

void FireSprinkler::Describe(TypeBuilder<FireSprinkler>& type) {
    type.Field("particleSystem", &FireSprinkler::particleSystem);
}

void FireSprinkler::PlayParticles() {
    particleSystem->Play();
}

void FireSprinklersController::Describe(TypeBuilder<FireSprinklersController>& type) {
    type.Field("fireSprinklers", &FireSprinklersController::fireSprinklers)
        .Field("maxDistanceToFireToPlayParticles", &FireSprinklersController::maxDistanceToFireToPlayParticles);
}

void FireSprinklersController::PlayParticles(Vec3 firePosition) {
    for (const Ref<FireSprinkler>& sprinkler : fireSprinklers) {
        if ((sprinkler->Object().Position() - firePosition).WithY(0).Length() <= maxDistanceToFireToPlayParticles)
            sprinkler->PlayParticles();
    }
}

void FireSprinklersController::SetShown(bool shown) {
    areEnabled = shown;
    for (const Ref<FireSprinkler>& sprinkler : fireSprinklers)
        sprinkler->Object().SetActive(shown);
}

} // namespace game
