#pragma once

#include "game/core/Vocabulary.h"

namespace engine {
class ParticleSystem;
}

namespace game {

/// One nozzle in the ceiling.
class FireSprinkler : public Component {
public:
    static void Describe(TypeBuilder<FireSprinkler>& type);

    void PlayParticles();

private:
    Ref<engine::ParticleSystem> particleSystem;
};

/// The sprinklers that come with the fire protection service.
class FireSprinklersController : public Component {
public:
    static void Describe(TypeBuilder<FireSprinklersController>& type);

    bool AreEnabled() const { return areEnabled; }
    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }
    /// Those within reach of the fire spray.
    void PlayParticles(Vec3 firePosition);

    void OnCreated() override { Hide(); }

private:
    void SetShown(bool shown);

    std::vector<Ref<FireSprinkler>> fireSprinklers;
    float maxDistanceToFireToPlayParticles = 8; ///< Metres along the floor.

    bool areEnabled = false;
};

} // namespace game
