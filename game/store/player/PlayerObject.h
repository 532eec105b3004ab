#pragma once

#include "game/core/Vocabulary.h"

namespace engine {
class CharacterController;
}

namespace game {

/// The player's body: it walks, looks around and bobs its head.
class PlayerObject : public Component {
public:
    static void Describe(TypeBuilder<PlayerObject>& type);

    Ref<SceneObject> CameraTransform() const { return cameraTransform; }
    void LockControls() { inputLocked = true; }
    void UnlockControls() { inputLocked = false; }
    /// Glides to the target's pose, looking straight ahead; where the way there passes through a wall it is there at
    /// once.
    void MoveTo(const SceneObject& target);

    /// Takes up more room in front while carrying, which keeps the load out of walls.
    void PrepareForGrabbed(bool carrying);
    /// Lets a thrown object pass through the body for a moment.
    void HandleThrow();

private:
    void OnCreated() override;
    void OnStarted() override { WatchForFalls(); }
    void OnUpdate() override;
    void Walk(Vec2 input);
    void Look(Vec2 degrees);
    void BobHead(float strength);
    Routine WatchForFalls();
    Routine StepAside();

    Ref<engine::CharacterController> controller;
    Ref<SceneObject> cameraTransform;
    Ref<SceneObject> playerHeadTransform;
    float yLookMaxAngle = 80;  ///< Degrees.
    float playerBaseSpeed = 3; ///< Metres a second.
    float moveSpeed = 3;       ///< The same, for MoveTo.
    float headBobTargetRotationZ = 0.3f;
    float headBobDurationTime = 0.8f; ///< Seconds for two steps.
    float playerPosCheckBaseTimeout = 1;

    bool inputLocked = false;
    bool isLeftHeadBobTurn = false;
    Routine steppingAside;
};

} // namespace game
