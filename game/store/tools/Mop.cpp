#include "game/store/tools/Mop.h"

#include "engine/tween/PoseTweens.h"
#include "game/store/upkeep/Blot.h"

namespace game {

void Mop::Describe(TypeBuilder<Mop>& type) {
    type.Base<Tool>().Field("cleanAnimationTimeScale", &Mop::cleanAnimationTimeScale);
}

bool Mop::CanInteractWith(Interactable& target) const {
    return dynamic_cast<Blot*>(&target) != nullptr;
}

void Mop::HandleInteractionOn(Interactable& target) {
    auto* blot = dynamic_cast<Blot*>(&target);
    if (isCleaning || !blot)
        return;
    const Vec3 point = blot->Object().Position() + Vec3::Up * 0.1f;
    const auto done = [this, cleaned = blot->CleanHit()] {
        isCleaning = false;
        if (cleaned)
            ConsumeUse();
    };
    isCleaning = true;
    Wipe(point, {this, done});
}

void Mop::Wipe(Vec3 point, Callback<> done) {
    const Ref<SceneObject> mop = Object();
    const Ref<SceneObject> hand = mop->Parent();
    engine::CompleteTweens(*mop);
    mop->SetParent(nullptr);

    const Vec3 ahead = (point - hand->Position()).WithY(0).Normalized();
    const Vec3 side = Cross(Vec3::Up, ahead);
    const engine::Sequence motion(*mop);
    const auto stroke = [&](Vec3 to, Vec3 facing, float seconds) {
        motion.Append(engine::TweenPosition(mop, to, seconds))
            .Join(engine::TweenRotation(mop, Quat::LookRotation(facing), seconds));
    };
    stroke(point, ahead, 0.2f);
    stroke(point + side * 0.25f, side, 0.15f);
    stroke(point - side * 0.25f, -side, 0.3f);
    motion.AppendCallback([mop, hand] { mop->SetParent(hand); })
        .Append(engine::TweenLocalPosition(mop, LocalHoldPosition(), 0.3f))
        .Join(engine::TweenLocalRotation(mop, LocalHoldRotation(), 0.3f))
        .SetSpeed(cleanAnimationTimeScale)
        .OnComplete(std::move(done));
}

void Mop::Finish() {
    engine::KillTweens(Object());
    isCleaning = false;
    Tool::Finish();
}

} // namespace game
