/*
 * Runs a scene for viewing characters: all of them play the same animation state, one accessories
 * pack at a time is shown, and a turntable turns them. The previous and next buttons only move the
 * selection of the dropdown, and the handlers bound to its Changed event do the rest.
 */
#include "game/store/demo/PvlCharactersDemo.h"

#include "engine/animation/Animator.h"
#include "engine/input/Input.h"

namespace game {

void PvlTestCharacter::ChangeCharacterAnimation(std::string_view state) {
    Object().Get<engine::Animator>()->CrossFade(state, 0.05f);
}

void PvlTestAccessoriesPack::Describe(TypeBuilder<PvlTestAccessoriesPack>& type) {
    type.Field("objects", &PvlTestAccessoriesPack::objects);
}

void PvlTestAccessoriesPack::SetAllObjectsVisibility(bool visible) {
    for (const Ref<SceneObject>& object : objects)
        object->SetActive(visible);
}

void PvlCharactersDemo::Describe(TypeBuilder<PvlCharactersDemo>& type) {
    type.Field("animationStatesNames", &PvlCharactersDemo::animationStatesNames);
    type.Field("testCharactersArray", &PvlCharactersDemo::testCharactersArray);
    type.Field("accessoriesPacksArray", &PvlCharactersDemo::accessoriesPacksArray);
    type.Field("lift", &PvlCharactersDemo::lift);
}

// The widgets are bound before anything uses them. The first animation is started directly, while
// no accessories are shown until a pack is chosen.
void PvlCharactersDemo::OnStarted() {
    Bind(animationsDropdown, "animations");
    Bind(accessoriesDropdown, "accessories");
    Bind(animationNameText, "animationName");
    OnClick("previous", this, [this] { StepAnimation(-1); });
    OnClick("next", this, [this] { StepAnimation(1); });
    OnClick("raise", lift.Get(), &Move::MoveUp);
    OnClick("lower", lift.Get(), &Move::MoveDown);

    // Filled from the same list that the handler indexes, so an entry's position is its animation
    // ID.
    animationsDropdown->SetOptions(animationStatesNames);
    animationsDropdown->Changed += {this, &PvlCharactersDemo::ChangeAllCharactersAnimationsToID};
    accessoriesDropdown->Changed += {this, &PvlCharactersDemo::AccesoriesDropdownValueChanged};
    ChangeAllCharactersAnimationsToID(0);
}

void PvlCharactersDemo::StepAnimation(int step) {
    const int count = static_cast<int>(animationStatesNames.size());
    // Adding count keeps the remainder from going negative: with 5 states, a step back from 0
    // gives (0 - 1 + 5) % 5 = 4, and a step on from 4 gives 0.
    animationsDropdown->Select((animationsDropdown->Selected() + step + count) % count);
}

void PvlCharactersDemo::ChangeAllCharactersAnimationsToID(int id) {
    // With no states even 0 is refused, so the call from OnStarted then only logs.
    if (id < 0 || id >= std::ssize(animationStatesNames)) {
        LogInfo("Wrong animationID!!! ");
        return;
    }
    for (const Ref<PvlTestCharacter>& character : testCharactersArray)
        character->ChangeCharacterAnimation(animationStatesNames[id]);
    // Shown counting from 1: ID 0 of 5 reads [1/5].
    animationNameText->SetText(
        fmt::format("[{}/{}] {}", id + 1, animationStatesNames.size(), animationStatesNames[id]));
}

void PvlCharactersDemo::AccesoriesDropdownValueChanged(int index) {
    // Hiding comes before showing, so an object in both packs, or the same pack chosen again, ends
    // up visible. Before the first choice there is nothing to hide.
    if (currentAccessoriesPack)
        currentAccessoriesPack->SetAllObjectsVisibility(false);
    LogInfo(ToText(index));
    currentAccessoriesPack = accessoriesPacksArray.at(index);
    currentAccessoriesPack->SetAllObjectsVisibility(true);
}

void PvlCharactersTurntable::Describe(TypeBuilder<PvlCharactersTurntable>& type) {
    type.Field("characters", &PvlCharactersTurntable::characters)
        .Field("dragControl", &PvlCharactersTurntable::dragControl)
        .Field("turnButton", &PvlCharactersTurntable::turnButton)
        .Field("turnSpeed", &PvlCharactersTurntable::turnSpeed);
}

void PvlCharactersTurntable::OnUpdate() {
    float degrees = engine::Input::Stick(dragControl).x;
    // The button's share is scaled by time and added to the drag: 90 degrees a second at 60 frames
    // a second is 1.5 degrees a frame.
    if (turnButton->IsTouched())
        degrees += turnSpeed * Clock::DeltaTime();
    for (const Ref<SceneObject>& character : characters)
        character->SetRotation(Quat::Euler(0, degrees, 0) * character->Rotation());
}

} // namespace game
