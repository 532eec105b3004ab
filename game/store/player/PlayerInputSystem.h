#pragma once

#include "game/core/Singleton.h"
#include "game/store/player/Inputs.h"

namespace game {

/// Gives the player's body its walking and looking, whichever controls they come from.
class PlayerInputSystem : public Singleton<PlayerInputSystem> {
public:
    static void Describe(TypeBuilder<PlayerInputSystem>& type);

    /// With true when the player looks by dragging rather than with a second stick.
    static Event<bool>& e_OnControllerTypeChanged();
    bool IsAlternativeRotationControllerEnabled() const { return alternative; }
    void ChangeControllerType(bool useAlternative);

    /// The player's own setting.
    float InnerRotationFactor() const { return innerRotationFactor; }
    void ChangeRotationSensitivity(float factor) { innerRotationFactor = factor; }
    /// Degrees a second at full tilt.
    float RotationInputSensitivity() const { return baseRotationAngle * innerRotationFactor; }

    Vec2 GetPlayerMovementInput();
    /// A drag is given once.
    Vec2 GetPlayerRotationInput();
    /// How far the mouse turns the view in this frame, in either layout. The drags are given once.
    Vec2 GetMouseLookDegrees();
    /// A drag of the left mouse button that looks round, in pixels with y up.
    void AddMouseLookDrag(Vec2 pixels) { mouseLookDrag += pixels; }
    void HandleInputs(bool enabled);

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnPlayerRotationControllerDrag(Vec2 delta);

    float baseRotationAngle = 120;
    float dragRotationFactor = 1.3f;

    std::optional<game::Inputs> inputs;
    bool alternative = false;
    float innerRotationFactor = 1;
    Vec2 customPlayerRotation;
    Vec2 mouseLookDrag;
};

} // namespace game
