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
    /// How far the right mouse button turns the view in this frame, in either layout.
    Vec2 GetMouseLookDegrees() const;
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
};

} // namespace game
