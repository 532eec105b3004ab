#include "base/Errors.h"
#include "engine/input/Input.h"
#include "engine/navigation/Navigation.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Application.h"
#include "tools/drive/driver/Driver.h"

namespace drive {

using namespace engine;

namespace {

constexpr float DegreesPerScreenHeight = 120;
constexpr float AimTolerance = 0.2f;    ///< Degrees.
constexpr float WalkingCone = 20;       ///< Degrees. Further off than this, the walker stands and turns.
constexpr float CornerReach = 0.2f;     ///< Metres.
constexpr float WideCornerReach = 0.8f; ///< Someone who carries a box is too wide to get closer.
constexpr double Hesitation = 0.3;      ///< Seconds without progress before such a corner counts as passed.
constexpr double Patience = 3;          ///< Seconds without progress.

const SceneObject& Eye() {
    if (!Camera::Main())
        throw base::InvalidOperationError("There is no camera to look through.");
    return Camera::Main()->Object();
}

Vec3 OnGround(Vec3 point) {
    return {point.x, 0, point.z};
}

float GroundDistanceTo(Vec3 point) {
    return OnGround(point - Eye().Position()).Length();
}

Vec2 YawAndElevation(Vec3 direction) {
    return {base::Degrees(std::atan2(direction.x, direction.z)),
            base::Degrees(std::atan2(direction.y, OnGround(direction).Length()))};
}

/// Degrees to the right and up.
Vec2 TurnNeeded(Vec3 direction) {
    const Vec2 now = YawAndElevation(Eye().Forward());
    const Vec2 wanted = YawAndElevation(direction);
    return {base::DeltaAngle(now.x, wanted.x), wanted.y - now.y};
}

/// Half the way each frame, which settles whatever the look sensitivity is.
void StartTurning(Vec2 degrees) {
    Input::ReportLookDrag(degrees / 2 * float(Application::ScreenHeight()) / DegreesPerScreenHeight);
}

Vec3 MiddleOf(const SceneObject& object) {
    const Bounds bounds = VisibleBounds(object);
    return bounds.IsEmpty() ? object.Position() : bounds.Center();
}

std::vector<Vec3> RouteTo(Vec3 goal) {
    const auto nearby = [](Vec3 point) { return Navigation::NearestPoint(OnGround(point), 5).value_or(point); };
    std::vector<Vec3> corners = Navigation::FindPath(nearby(Eye().Position()), nearby(goal)).corners;
    corners.push_back(goal);
    return corners;
}

} // namespace

void Driver::AimAt(const SceneObject& object) {
    AimAt(MiddleOf(object));
}

void Driver::AimAt(Vec3 point) {
    const auto aimed = [&] {
        const Vec2 turn = TurnNeeded(point - Eye().Position());
        if (turn.Length() >= AimTolerance)
            StartTurning(turn);
        return turn.Length() < AimTolerance;
    };
    if (!StepUntil(aimed, Patience))
        throw base::InvalidOperationError("The view does not turn to that point.");
    Step();
}

void Driver::WalkTo(const SceneObject& object, float distance) {
    WalkTo(MiddleOf(object), distance);
}

void Driver::WalkTo(Vec3 point, float distance) {
    for (const Vec3 corner : RouteTo(point)) {
        float nearest = std::numeric_limits<float>::max();
        base::Stopwatch stuck;
        while (GroundDistanceTo(point) > distance && (corner == point || GroundDistanceTo(corner) > CornerReach)) {
            if (GroundDistanceTo(corner) < nearest - 0.05f) {
                nearest = GroundDistanceTo(corner);
                stuck.Restart();
            } else if (corner != point && nearest < WideCornerReach && stuck.Seconds() > Hesitation) {
                break;
            } else if (stuck.Seconds() > Patience) {
                SetKey("w", false);
                throw base::InvalidOperationError(
                    fmt::format("The walk got stuck {:.1f} m from its goal.", GroundDistanceTo(point)));
            }
            const Vec2 turn = TurnNeeded(OnGround(corner - Eye().Position()));
            StartTurning(turn);
            SetKey("w", std::abs(turn.x) < WalkingCone);
        }
    }
    SetKey("w", false);
}

} // namespace drive
