#pragma once

#include "game/ui/Widgets.h"
#include "game/ui/tutorial/PlayerObjective.h"

// Steps that point the hand at a button. That button must never be destroyed, or the hand goes with it.
namespace game {

/// Waits for a click on any of some buttons.
class PressButtonObjective : public PlayerObjective {
public:
    static void Describe(TypeBuilder<PressButtonObjective>& type);

    void SetActive() override;
    void HandleDone() override;

protected:
    std::vector<Ref<Button>> buttonsToCheck;

private:
    void OnButtonClicked();

    int buttonIndexToFocus = 0; ///< -1 shows no hand.
    Vec2 handShift;
    Vec3 handRotation;
};

/// The same for buttons that are made at run time.
class PressNamedButtonsObjective : public PressButtonObjective {
public:
    static void Describe(TypeBuilder<PressNamedButtonsObjective>& type);

    void SetActive() override;

private:
    Ref<SceneObject> parent;
    std::string buttonsName = "AddToCartButton"; ///< How their names begin.
};

/// Waits for the cart to be bought, which a click on its button does not always bring about.
class CustomActionShowButtonObjective : public PlayerObjective {
public:
    static void Describe(TypeBuilder<CustomActionShowButtonObjective>& type);

    void SetActive() override;
    void HandleDone() override;

private:
    void OnStoreCartBought();

    Ref<Button> buttonsToCheck; ///< May be none.
    Vec2 handShift;
    Vec3 handRotation;
};

} // namespace game
