#pragma once

#include "game/store/interaction/Interactable.h"

namespace engine {
class Collider;
class SpriteRenderer;
class Texture;
class Tween;
} // namespace engine

namespace game {

/// A stain on the floor that fades under the mop.
class Blot : public Interactable {
public:
    static void Describe(TypeBuilder<Blot>& type);

    /// Makes it as good as new, for it may come from the pool.
    void Setup(std::shared_ptr<engine::Texture> picture, Callback<Ref<Blot>> cleaned);
    /// One stroke of the mop. True when that finished it.
    bool CleanHit();

    void OnInteractionAction(InteractionSystem&) override {}
    bool CanBeInteracted(InteractionSystem& system) override;
    void OnDestroyed() override;

private:
    bool IsScrubbedOff() const { return health <= destroyHealthTreshold; }
    engine::Tween FadeTo(float opacity, float seconds);
    Routine FadeAfterHit();

    Ref<engine::SpriteRenderer> spriteRenderer;
    Ref<engine::Collider> collider;
    float destroyHealthTreshold = 0.5f;
    float dropAmountPerHit = 0.1f;

    float health = 1;
    Callback<Ref<Blot>> cleanedCallback;
};

} // namespace game
