/*
 * Holds what boxes share: the lid, the pictures on the sides, the stored scale and the way a box
 * disappears. Subclasses supply the contents through GetProductsNumber, on which HasProducts and
 * so CanBeTrashed depend. The closed flag changes as soon as a clip starts, so code that must wait
 * for the lid asks IsLidMoving.
 */
#include "game/store/cardboxes/CardboxGeneral.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Resources.h"
#include "engine/tween/PoseTweens.h"
#include "game/core/catalogue/GeneralProduct.h"
#include "game/store/interaction/InteractionSystem.h"

namespace game {

void CardboxGeneral::Describe(TypeBuilder<CardboxGeneral>& type) {
    type.Base<GrabbedObject>()
        .Field("isOpenable", &CardboxGeneral::isOpenable)
        .Field("animation", &CardboxGeneral::animation)
        .Field("spots", &CardboxGeneral::spots)
        .Field("pictures", &CardboxGeneral::pictures);
}

void CardboxGeneral::Init(const std::shared_ptr<GeneralProduct>& product, int) {
    // A box without a lid counts as open from the start.
    closed = isOpenable;
    // RestoreScale returns to this size, so it has to be stored while the box is at its full
    // scale.
    StoreScale();
    ShowContents(*product);
}

void CardboxGeneral::ShowContents(const GeneralProduct& product) {
    for (const Ref<engine::SpriteRenderer>& picture : pictures)
        picture->texture = engine::Resources::Load<engine::Texture>(product.ProductSprite());
}

void CardboxGeneral::Open() {
    // Without an animation the state never changes, so callers that depend on the result read
    // IsOpened afterwards.
    if (!closed || !animation)
        return;
    animation->Play("Open");
    closed = false;
}

void CardboxGeneral::Close() {
    if (closed || !animation)
        return;
    animation->Play("Close");
    closed = true;
}

bool CardboxGeneral::IsLidMoving() const {
    return animation && animation->IsPlaying();
}

bool CardboxGeneral::CanBeTrashed(bool ignoreGrabbed) const {
    // The bin passes true for the box in the player's hands, which would otherwise be refused for
    // being held. A box that is already vanishing is refused, so it cannot be trashed twice.
    return (ignoreGrabbed || !grabbed) && !HasProducts() && !IsGone();
}

void CardboxGeneral::TrashIt(Ref<SceneObject>) {
    Vanish(0.2f);
}

void CardboxGeneral::Vanish(float seconds) {
    vanishing = true;
    for (const Ref<engine::Collider>& collider : Object().GetAllInChildren<engine::Collider>())
        collider->SetEnabled(false);
    // With its colliders off the box would fall through the floor, so physics stops moving it
    // while it shrinks.
    if (const Ref<engine::RigidBody> body = Object().Get<engine::RigidBody>())
        body->SetKinematic(true);
    engine::TweenScale(Object(), Vec3::Zero, seconds);
    Object().DestroyAfter(seconds);
}

void CardboxGeneral::RestoreScale() {
    // A scale tween that still runs would overwrite the restored size on its next step.
    engine::KillTweens(Object());
    Object().SetLocalScale(defaultScale);
}

Actions CardboxGeneral::GetAvailableActions(InteractionSystem& system) {
    Actions actions = GrabbedObject::GetAvailableActions(system);
    if (isOpenable)
        actions.insert(actions.begin(), system.GetAction(closed ? ActionType::OPEN : ActionType::CLOSE));
    return actions;
}

} // namespace game
