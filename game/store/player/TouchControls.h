#pragma once

#include "engine/ui/Stick.h"
#include "game/core/Vocabulary.h"

namespace game {

/// On a touch area: its stick jumps to where a drag began and follows the finger.
class JoystickControllerUI : public Component {
public:
    static void Describe(TypeBuilder<JoystickControllerUI>& type);

    bool IsDragging() const { return isDragging; }
    void HandleInput(bool enabled);

private:
    void OnCreated() override;
    void OnDrag(const engine::PointerEvent& event);
    void Release();

    Ref<engine::Stick> mainJoystickObject;
    bool isDragging = false;
    bool isInputEnabled = true;
};

/// On a touch area: dragging over it turns the view.
class ControllerRotationAreaUI : public Component {
public:
    static void Describe(TypeBuilder<ControllerRotationAreaUI>& type);
    /// Each step of a drag, scaled so that it is the same on any screen.
    static Event<Vec2>& e_OnPlayerRotationControllerDrag();

private:
    void OnCreated() override;
    void OnDrag(const engine::PointerEvent& event);

    float scaleFactor = 300; ///< What a drag over the screen's height adds up to.
};

/// Shows the controls of the layout that the player chose.
class PlayerControllersUI : public Component {
public:
    static void Describe(TypeBuilder<PlayerControllersUI>& type);

    void OnControllerTypeChanged(bool alternative);
    /// Both layouts are hidden while the player's body is disabled.
    void OnPlayerObjectStateChanged(bool enabled);

private:
    void OnCreated() override;

    Ref<SceneObject> standardControllersGroup;
    Ref<SceneObject> alternativeControllersGroup;
};

/// On a widget: tells whether a finger is on it.
class TouchButtonUI : public Component {
public:
    bool IsTouched() const { return touched; }

private:
    void OnCreated() override;

    bool touched = false;
};

} // namespace game
