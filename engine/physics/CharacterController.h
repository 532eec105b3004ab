#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A capsule that walks: it slides along walls, rides over low edges and pushes loose bodies, each only so far in one
/// walk into it. It moves only when told to. Disabling it lets other things pass through it; it still cannot walk
/// through them.
class CharacterController : public CapsuleCollider {
public:
    static void Describe(base::TypeBuilder<CharacterController>& type);

    /// Moves for this frame at a level velocity, in metres a second, and falls while nothing is underfoot.
    void SimpleMove(Vec3 velocity);
    /// Steps out of a loose body that has come into it, such as a box that fell against it, rather than holding it
    /// fast against whatever stands behind it. It sends the body nowhere.
    void GiveWay();
    bool IsGrounded() const { return grounded; }
    bool IsCharacter() const override { return true; }

private:
    void Slide(Shape& capsule, Vec3 motion, Vec3 velocity);
    void StepOutOf(Collider& obstacle, Shape& capsule, Vec3 velocity);
    /// Whether a walk into the body may still push it, which it starts or goes on with.
    bool MayPush(const Ref<RigidBody>& body);

    /// A body being pushed, and where the walk into it found it.
    struct Push {
        Ref<RigidBody> body;
        Vec3 from;
        double lastTouch = 0;
    };

    float pushSpeed = 1.5f; ///< Metres a second that it gives a body it walks into, at most.
    /// Metres along the ground that one walk into a body moves it, at most; after that the body stands like a wall.
    float pushReach = std::numeric_limits<float>::infinity();
    std::vector<Push> pushes;
    float fallSpeed = 0;
    bool grounded = false;
    std::optional<Vec3> lastPosition; ///< Where the last move left the object,
    Vec3 lastCenter;                  ///< and the capsule.
};

} // namespace engine
