#pragma once

#include "game/store/tools/Tool.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class Cupboard;

/// Puts out a burning cupboard. A spray costs one use, when it ends.
class FireExtinguisher : public Tool {
public:
    static void Describe(TypeBuilder<FireExtinguisher>& type);

    bool CanInteractWith(Interactable& target) const override { return bool(GetBurningCupboard(target)); }
    void HandleInteractionOn(Interactable& target) override;
    std::string GetInteractionInfoKey(Interactable&) const override { return "ACTION_USE"; }
    void Finish() override;
    void OnGrabbed() override;
    void OnDropped() override;

private:
    /// The target or the cupboard that it is a shelf of, if that burns.
    static Ref<Cupboard> GetBurningCupboard(Ref<Interactable> target);

    Ref<SceneObject> hose;
    Quat hoseRestLocalRotation;
    Quat hoseReadyToFireLocalRotation;
    Ref<engine::ParticleSystem> foamParticles;
};

} // namespace game
