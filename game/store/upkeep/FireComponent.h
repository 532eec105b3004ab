#pragma once

#include "game/core/Vocabulary.h"

namespace engine {
class ParticleSystem;
}

namespace game {

/// Lets a cupboard burn. The fire goes out by itself in the end, and when the cupboard is packed away.
class FireComponent : public Component {
public:
    static void Describe(TypeBuilder<FireComponent>& type);

    bool IsBurning() const { return burning; }
    void SetOnFire();
    void ExtinguishFire();

    void OnCreated() override;
    void OnDisabled() override;

private:
    Routine BurnOut();

    Ref<engine::ParticleSystem> fireEffect;
    float fireDurationInSeconds = 120;

    bool burning = false;
};

} // namespace game
