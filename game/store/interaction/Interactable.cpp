/*
 * Gives world objects their outline and their press handling. A press either runs the tap action
 * at once or starts a timing routine that runs it when the finger lifts. That routine also drives
 * the HUD's long-press progress and calls HandleLongClick when the time runs out.
 */
#include "game/store/interaction/Interactable.h"

#include "engine/input/Input.h"
#include "engine/render/Outline.h"
#include "game/core/flow/Hub.h"
#include "game/store/interaction/InteractionSystem.h"

namespace game {

using engine::Input;

void Interactable::Describe(TypeBuilder<Interactable>& type) {
    type.Field("defaultAction", &Interactable::defaultAction).Field("canInteract", &Interactable::canInteract);
    type.Field("needOutline", &Interactable::needOutline).Field("toOutline", &Interactable::toOutline);
    type.Field("destroyOutlineEachTime", &Interactable::destroyOutlineEachTime);
    type.Field("canInteractWithoutAim", &Interactable::canInteractWithoutAim);
    type.Field("autoLoseFocusOnInteraction", &Interactable::autoLoseFocusOnInteraction);
    type.Field("interactionOnMouseUp", &Interactable::interactionOnMouseUp)
        .Field("longClickTime", &Interactable::longClickTime);
}

void Interactable::ShowOutline(bool flag) {
    // Set even for objects that show no outline, since readiness for a tap must not depend on one.
    readyForInteraction = flag;
    ShowOutlineImpl(flag);
}

void Interactable::ShowOutlineImpl(bool flag) {
    if (!needOutline || !toOutline)
        return;
    if (flag && !outline)
        FindOutlineImpl();
    if (!outline)
        return;
    outline->SetEnabled(flag);
    // The reference is cleared as the outline is removed, so the next showing looks for or adds a
    // new one instead of using a dead one.
    if (!flag && destroyOutlineEachTime)
        std::exchange(outline, nullptr)->Remove();
}

void Interactable::FindOutlineImpl() {
    outline = toOutline->Get<engine::Outline>();
    // An outline on its way out can still be found on the object, so it is replaced rather than
    // reused.
    if (!outline || outline->IsBeingDestroyed())
        outline = toOutline->Add<engine::Outline>(Color::Green, 5.0f);
}

void Interactable::OnInteraction(InteractionSystem& system) {
    if (!interactionOnMouseUp)
        return Interaction(system);
    readyForInteraction = false;
    StartLongClickCheck();
}

void Interactable::Interaction(InteractionSystem& system) {
    OnInteractionDone();
    OnInteractionAction(system);
}

bool Interactable::CanBeInteracted(InteractionSystem& system) {
    // Refusing while a press is being timed keeps a second action from starting on the same
    // object.
    return canInteract && !IsCheckingLongClick() && !system.CurrentGrabbedObject();
}

std::shared_ptr<ActionData> Interactable::GetDefaultAction(InteractionSystem& system) {
    return system.GetAction(defaultAction);
}

Actions Interactable::GetAvailableActions(InteractionSystem& system) {
    return {system.GetAction(defaultAction)};
}

void Interactable::StartLongClickCheck() {
    if (SupportsLongClick())
        Hub().StartLongClick();
    // The old check is stopped first so that two never time the same object.
    longClickCheck.Stop();
    longClickCheck = CheckLongClick();
}

Routine Interactable::CheckLongClick() {
    const Vec2 startClickPos = Input::PointerPosition();
    lastPressWasATap = false;
    for (float clickTime = 0; clickTime < longClickTime; clickTime += Clock::DeltaTime()) {
        Hub().UpdateLongClick(clickTime / longClickTime);
        co_await NextFrame();
        // The distance is taken from where the press began, not from the last frame, so slow
        // drifting adds up. On a screen 1920 pixels wide the limit is 19.2.
        const bool moved = Distance(Input::PointerPosition(), startClickPos) > InteractionSystem::PressScope();
        if (Input::PointerHeld() && !moved)
            continue;
        Hub().EndLongClick();
        // Moving too far with the finger still down leaves this false, so neither the tap action
        // nor the long press follows.
        lastPressWasATap = Input::PointerReleased();
        if (lastPressWasATap && interactionOnMouseUp)
            Interaction(*InteractionSystem::Instance());
        co_return;
    }
    // Reached only when the whole time was held: with 1.5 seconds, progress is 0.5 at 0.75. This
    // runs for objects without long-press support too, so overrides must check that themselves.
    Hub().EndLongClick();
    HandleLongClick();
}

} // namespace game
