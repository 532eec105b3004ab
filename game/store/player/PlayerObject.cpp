#include "game/store/player/PlayerObject.h"

#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "engine/tween/PoseTweens.h"
#include "game/core/Utils.h"
#include "game/core/economy/PlayerManager.h"
#include "game/store/player/PlayerInputSystem.h"
#include "game/store/player/ViewPath.h"
#include "game/store/sound/SoundEngine.h"

namespace game {
namespace {
constexpr float FallenHeight = -0.25f;
constexpr float DragFrameSeconds = 1.0f / 60; ///< The frame that one step of a look drag is worth.
}

void PlayerObject::Describe(TypeBuilder<PlayerObject>& type) {
    type.Field("controller", &PlayerObject::controller).Field("cameraTransform", &PlayerObject::cameraTransform);
    type.Field("playerHeadTransform", &PlayerObject::playerHeadTransform)
        .Field("yLookMaxAngle", &PlayerObject::yLookMaxAngle);
    type.Field("playerBaseSpeed", &PlayerObject::playerBaseSpeed).Field("moveSpeed", &PlayerObject::moveSpeed);
    type.Field("headBobTargetRotationZ", &PlayerObject::headBobTargetRotationZ);
    type.Field("headBobDurationTime", &PlayerObject::headBobDurationTime);
    type.Field("playerPosCheckBaseTimeout", &PlayerObject::playerPosCheckBaseTimeout);
}

void PlayerObject::OnUpdate() {
    PlayerInputSystem& input = *PlayerInputSystem::Instance();
    // A drag over the look area gives how far the finger went since the last frame, not a rate like a stick: it turns
    // the view by the same angle however long the frame took, as at the sixty frames a second that its factors were
    // set for. A paused game turns nothing either way.
    const bool dragged = input.IsAlternativeRotationControllerEnabled() && Clock::DeltaTime() > 0;
    const float seconds = dragged ? DragFrameSeconds : Clock::DeltaTime();
    const Vec2 turn = input.GetPlayerRotationInput() * input.RotationInputSensitivity() * seconds;
    if (inputLocked)
        return;
    Walk(input.GetPlayerMovementInput());
    Look(turn + input.GetMouseLookDegrees());
}

void PlayerObject::Walk(Vec2 input) {
    if (Clock::DeltaTime() == 0)
        return;
    if (input.SquaredLength() < 1e-10f) {
        // A box still tumbling after a throw may come to lie between the body and a cupboard.
        if (controller->IsEnabled())
            controller->GiveWay();
        return;
    }
    controller->SimpleMove((Object().Forward() * input.y + Object().Right() * input.x) * playerBaseSpeed);
    BobHead(input.Length());
}

void PlayerObject::Look(Vec2 degrees) {
    if (degrees == Vec2())
        return;
    const float pitch = Utils::GetEuler360Rotation(cameraTransform->LocalRotation().ToEuler().x) - degrees.y;
    cameraTransform->SetLocalRotation(Quat::Euler(std::clamp(pitch, -yLookMaxAngle, yLookMaxAngle), 0, 0));
    Object().SetRotation(Object().Rotation() * Quat::Euler(0, degrees.x, 0));
}

void PlayerObject::BobHead(float strength) {
    if (engine::IsTweening(*playerHeadTransform))
        return;
    const float side = std::exchange(isLeftHeadBobTurn, !isLeftHeadBobTurn) ? 1.0f : -1.0f;
    const Quat roll = Quat::Euler(0, 0, side * headBobTargetRotationZ * strength);
    engine::Sequence(*playerHeadTransform)
        .Append(engine::TweenLocalRotation(playerHeadTransform, roll, headBobDurationTime / 4))
        .Append(engine::TweenLocalRotation(playerHeadTransform, {}, headBobDurationTime / 4));
    SoundEngine::Instance()->PlayWalkEffect();
}

Routine PlayerObject::WatchForFalls() {
    for (;;) {
        co_await Seconds(playerPosCheckBaseTimeout);
        const Ref<SceneObject> spawn = PlayerManager::Instance()->GetPlayerSpawnPos();
        if (Object().Position().y <= FallenHeight)
            Object().SetPose(spawn->Position(), spawn->Rotation());
    }
}

void PlayerObject::OnCreated() {
    // Gliding from one view to another goes round nothing, so where it would pass through a wall it cuts instead.
    engine::Camera::ClearWay() = [body = Ref(Object())](Vec3 from, Vec3 to) {
        return IsViewPathClear(from, to, body ? body.Get() : nullptr);
    };
}

void PlayerObject::MoveTo(const SceneObject& target) {
    // The body stays upright; a target that looks down tilts the eyes.
    const Vec3 angles = target.Rotation().ToEuler();
    for (const Ref<SceneObject>& part : {Ref(Object()), playerHeadTransform, cameraTransform})
        engine::KillTweens(*part);
    const Vec3 eyes = cameraTransform->Position();
    if (!IsViewPathClear(eyes, eyes + target.Position() - Object().Position(), &Object())) {
        Object().SetPose(target.Position(), Quat::Euler(0, angles.y, 0));
        playerHeadTransform->SetLocalRotation({});
        cameraTransform->SetLocalRotation(Quat::Euler(angles.x, 0, 0));
        return;
    }
    const float seconds = std::max(Distance(Object().Position(), target.Position()) / moveSpeed,
                                   Angle(Object().Forward(), target.Forward()) / 180);
    engine::TweenPosition(Object(), target.Position(), seconds);
    engine::TweenRotation(Object(), Quat::Euler(0, angles.y, 0), seconds);
    engine::TweenLocalRotation(playerHeadTransform, {}, seconds);
    engine::TweenLocalRotation(cameraTransform, Quat::Euler(angles.x, 0, 0), seconds);
}

void PlayerObject::PrepareForGrabbed(bool carrying) {
    // The eyes sit a little behind the middle of the body, so that what it walks into is never right under them, and
    // they stay a hand's breadth inside the back of the wider body, so that backing into a wall never brings the view
    // into it.
    controller->SetCenter({controller->Center().x, controller->Center().y, carrying ? 0.2f : 0});
    controller->SetRadius(carrying ? 0.4f : 0.3f);
}

void PlayerObject::HandleThrow() {
    steppingAside.Stop();
    steppingAside = StepAside();
}

Routine PlayerObject::StepAside() {
    controller->SetEnabled(false);
    co_await Seconds(1);
    // What was thrown at point-blank range may have come down between the body and a wall or a cupboard: coming back
    // around it would press it into what stands behind.
    controller->GiveWay();
    controller->SetEnabled(true);
}

} // namespace game
