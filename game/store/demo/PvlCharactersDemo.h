#pragma once

#include "engine/ui/DropDown.h"
#include "engine/ui/Label.h"
#include "engine/ui/Presenter.h"
#include "game/store/fixtures/Scenery.h"
#include "game/store/player/TouchControls.h"

// The scene "scenes/CharacterDemo", where artists look at the people's animations and what they can hold.
namespace game {

class PvlTestCharacter : public Component {
public:
    void ChangeCharacterAnimation(std::string_view state);
};

/// Things that are shown together, and hidden to begin with.
class PvlTestAccessoriesPack : public Component {
public:
    static void Describe(TypeBuilder<PvlTestAccessoriesPack>& type);
    void SetAllObjectsVisibility(bool visible);

private:
    void OnStarted() override { SetAllObjectsVisibility(false); }

    std::vector<Ref<SceneObject>> objects;
};

class PvlCharactersDemo : public engine::Presenter {
public:
    static void Describe(TypeBuilder<PvlCharactersDemo>& type);
    void ChangeAllCharactersAnimationsToID(int id);

private:
    void OnStarted() override;
    void StepAnimation(int step);
    void AccesoriesDropdownValueChanged(int index);

    std::vector<std::string> animationStatesNames;
    std::vector<Ref<PvlTestCharacter>> testCharactersArray;
    std::vector<Ref<PvlTestAccessoriesPack>> accessoriesPacksArray;
    Ref<Move> lift;

    Ref<engine::DropDown> animationsDropdown, accessoriesDropdown;
    Ref<engine::Label> animationNameText;
    Ref<PvlTestAccessoriesPack> currentAccessoriesPack;
};

/// Turns each character about its own vertical axis, so that every side of it can be seen: by as many degrees as a
/// stick of the virtual gamepad reads in each frame, which a drag area fills, and steadily while a button is held.
class PvlCharactersTurntable : public Component {
public:
    static void Describe(TypeBuilder<PvlCharactersTurntable>& type);

private:
    void OnUpdate() override;

    std::vector<Ref<SceneObject>> characters;
    std::string dragControl;
    Ref<TouchButtonUI> turnButton;
    float turnSpeed = 90; ///< Degrees a second while the button is held.
};

} // namespace game
