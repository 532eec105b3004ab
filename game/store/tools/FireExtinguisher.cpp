#include "game/store/tools/FireExtinguisher.h"

#include "engine/render/ParticleSystem.h"
#include "engine/tween/PoseTweens.h"
#include "game/store/furniture/Cupboard.h"
#include "game/store/furniture/Shelf.h"

namespace game {

void FireExtinguisher::Describe(TypeBuilder<FireExtinguisher>& type) {
    type.Base<Tool>().Field("hose", &FireExtinguisher::hose).Field("foamParticles", &FireExtinguisher::foamParticles);
    type.Field("hoseRestLocalRotation", &FireExtinguisher::hoseRestLocalRotation);
    type.Field("hoseReadyToFireLocalRotation", &FireExtinguisher::hoseReadyToFireLocalRotation);
}

Ref<Cupboard> FireExtinguisher::GetBurningCupboard(Ref<Interactable> target) {
    const Ref<Shelf> shelf = target.As<Shelf>();
    const Ref<Cupboard> cupboard = shelf ? shelf->GetCupboard() : target.As<Cupboard>();
    return cupboard && cupboard->IsBurning() ? cupboard : nullptr;
}

void FireExtinguisher::HandleInteractionOn(Interactable& target) {
    const Ref<Cupboard> cupboard = GetBurningCupboard(target);
    if (!cupboard)
        return;
    cupboard->ExtinguishFire();

    engine::CompleteTweens(Object(), false);
    engine::Sequence(Object())
        .Append(engine::TweenLookAt(Object(), target.Object().Position(), 0.3f))
        .AppendInterval(foamParticles->duration)
        .Append(engine::TweenLocalRotation(Object(), LocalHoldRotation(), 0.3f))
        .OnComplete({this, [this] { ConsumeUse(); }});
    foamParticles->Play();
}

void FireExtinguisher::Finish() {
    engine::CompleteTweens(Object());
    Tool::Finish();
}

void FireExtinguisher::OnGrabbed() {
    hose->SetLocalRotation(hoseReadyToFireLocalRotation);
}

void FireExtinguisher::OnDropped() {
    hose->SetLocalRotation(hoseRestLocalRotation);
    foamParticles->Stop();
    foamParticles->Clear();
}

} // namespace game
