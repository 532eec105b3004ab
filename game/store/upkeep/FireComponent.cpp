#include "game/store/upkeep/FireComponent.h"

#include "base/types/TypeBuilder.h"
#include "engine/render/ParticleSystem.h"
#include "game/store/upkeep/FireManager.h"

namespace game {

void FireComponent::Describe(TypeBuilder<FireComponent>& type) {
    type.Field("fireEffect", &FireComponent::fireEffect)
        .Field("fireDurationInSeconds", &FireComponent::fireDurationInSeconds);
}

void FireComponent::OnCreated() {
    if (!fireEffect) {
        LogError("Cupboard can catch fire but fire effect is not set! Cupboard: {}", Object().Name());
        return;
    }
    fireEffect->Stop();
    fireEffect->Clear();
}

void FireComponent::OnDisabled() {
    ExtinguishFire();
}

void FireComponent::SetOnFire() {
    if (burning)
        return;
    burning = true;
    if (fireEffect)
        fireEffect->Play();
    BurnOut();
    FireManager::Instance()->NotifyFireStarted(this);
}

Routine FireComponent::BurnOut() {
    co_await Seconds(fireDurationInSeconds);
    ExtinguishFire();
}

void FireComponent::ExtinguishFire() {
    if (!burning)
        return;
    burning = false;
    StopRoutines();
    if (fireEffect)
        fireEffect->Stop();
    // The manager may have gone first when the game is closing.
    if (const Ref<FireManager> manager = FireManager::Instance(); manager && !manager->IsBeingDestroyed())
        manager->NotifyFireExtinguished(this);
}

} // namespace game
