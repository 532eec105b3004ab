#include "game/store/upkeep/Blot.h"

#include "base/types/TypeBuilder.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/store/interaction/InteractionSystem.h"
#include "game/store/tools/Mop.h"

namespace game {

void Blot::Describe(TypeBuilder<Blot>& type) {
    type.Base<Interactable>()
        .Field("spriteRenderer", &Blot::spriteRenderer)
        .Field("collider", &Blot::collider)
        .Field("destroyHealthTreshold", &Blot::destroyHealthTreshold)
        .Field("dropAmountPerHit", &Blot::dropAmountPerHit);
}

void Blot::Setup(std::shared_ptr<engine::Texture> picture, Callback<Ref<Blot>> cleaned) {
    health = 1;
    collider->SetEnabled(true);
    cleanedCallback = std::move(cleaned);
    spriteRenderer->texture = std::move(picture);
    FadeTo(1, 0.3f);
}

bool Blot::CleanHit() {
    health -= dropAmountPerHit;
    if (IsScrubbedOff())
        collider->SetEnabled(false);
    StopRoutines();
    FadeAfterHit();
    return IsScrubbedOff();
}

Routine Blot::FadeAfterHit() {
    co_await FadeTo(health, 0.3f);
    if (!IsScrubbedOff())
        co_return;
    co_await FadeTo(0, 0.2f);
    std::exchange(cleanedCallback, {})(this);
}

engine::Tween Blot::FadeTo(float opacity, float seconds) {
    engine::SpriteRenderer& sprite = *spriteRenderer;
    engine::KillTweens(sprite);
    return engine::Tween(sprite, seconds, [&sprite, opacity] {
        return [&sprite, opacity, from = sprite.color.a](float t) { sprite.color.a = base::Lerp(from, opacity, t); };
    });
}

bool Blot::CanBeInteracted(InteractionSystem& system) {
    return canInteract && !IsCheckingLongClick() && system.CurrentGrabbedObject().As<Mop>();
}

void Blot::OnDestroyed() {
    if (spriteRenderer)
        spriteRenderer->SetEnabled(false);
}

} // namespace game
