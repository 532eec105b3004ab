#include "base/Errors.h"
#include "engine/input/Input.h"
#include "engine/navigation/Navigation.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Stick.h"
#include "engine/ui/UserInterface.h"
#include "tools/drive/driver/Driver.h"

#include <utility>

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

constexpr char MoveStick[] = "<Gamepad>/rightStick";
constexpr char LookStick[] = "<Gamepad>/leftStick";
constexpr float DegreesPerSecondAtFullTilt = 120;

const Stick* OnScreenStick(std::string_view control) {
    for (const Ref<Stick>& stick : Scene::FindAll<Stick>()) {
        if (stick->ControlPath() == control)
            return stick.Get();
    }
    return nullptr;
}

/// The room a thumb has for a look drag: the right half, clear of the buttons along the edges.
base::Rect LookDragRoom() {
    const Vec2 screen{float(Application::ScreenWidth()), float(Application::ScreenHeight())};
    return {{screen.x * 0.55f, screen.y * 0.25f}, {screen.x * 0.35f, screen.y * 0.55f}};
}

/// Where a thumb sets down for a look drag. Setting it down also taps what is under it in the world, so it is always
/// the same place, which the scripted walks are known to keep clear.
Vec2 LookDragStart() {
    return Vec2(float(Application::ScreenWidth()) * 0.72f, float(Application::ScreenHeight()) * 0.5f);
}

/// The share of the step that keeps the thumb in its room, from 0 to 1.
float ShareWithinLookDragRoom(Vec2 from, Vec2 step) {
    const base::Rect room = LookDragRoom();
    float share = 1;
    for (int axis = 0; axis < 2; ++axis) {
        const float low = axis ? room.position.y : room.position.x, size = axis ? room.size.y : room.size.x;
        const float at = axis ? from.y : from.x, by = axis ? step.y : step.x;
        if (by > 0)
            share = std::min(share, (low + size - at) / by);
        else if (by < 0)
            share = std::min(share, (low - at) / by);
    }
    return std::clamp(share, 0.0f, 1.0f);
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

void Driver::TiltStick(const std::string& control, Vec2 tilt) {
    auto held = sticks.find(control);
    if (tilt == Vec2()) {
        if (held != sticks.end()) {
            Release(held->second.finger);
            sticks.erase(held);
        }
        return;
    }
    if (held == sticks.end()) {
        const Stick* found = OnScreenStick(control);
        if (!found)
            throw base::InvalidOperationError(fmt::format("No stick on the screen drives {}.", control));
        const Stick& stick = *found;
        const HeldStick finger{FreeFinger(), stick.ScreenRect().Center()};
        Press(finger.centre, finger.finger);
        // Far enough for the touch to count as a drag, after which any distance tilts the stick.
        const Vec2 probe = finger.centre + tilt.Normalized() * 24 * UserInterface::Scale();
        Move(probe, finger.finger);
        if (stick.Value() == Vec2())
            throw base::InvalidOperationError(fmt::format("The stick that drives {} does not tilt.", control));
        held = sticks.emplace(control, finger).first;
        held->second.range = Distance(probe, finger.centre) / stick.Value().Length();
    }
    Move(held->second.centre + tilt.Limited(1) * held->second.range, held->second.finger);
}

/// Part of the way each frame, which settles whatever the look sensitivity is, but no faster than the pace allows.
void Driver::StartTurning(Vec2 degrees) {
    const auto share = [&](float part) {
        const Vec2 turn = degrees / part;
        return pace.degreesPerSecond > 0 ? turn.Limited(pace.degreesPerSecond * float(FrameSeconds)) : turn;
    };
    if (!touchControls)
        return Input::ReportLookDrag(share(2) * float(Application::ScreenHeight()) / DegreesPerScreenHeight);
    if (OnScreenStick(LookStick))
        return TiltStick(LookStick, share(3) / (DegreesPerSecondAtFullTilt * float(FrameSeconds)));

    // Without a look stick the view turns by dragging over the screen. A step longer than the thumb's room goes as
    // far as the room allows; at its edge the thumb is lifted and set down again.
    const Vec2 step = share(2) * float(Application::ScreenHeight()) / DegreesPerScreenHeight;
    if (lookFinger) {
        const Vec2 at = fingers.at(*lookFinger);
        const float share = ShareWithinLookDragRoom(at, step);
        if (share == 1 || (step * share).Length() >= 1)
            return Move(at + step * share, *lookFinger);
        StopTurning();
    }
    lookFinger = FreeFinger();
    const Vec2 start = LookDragStart();
    Press(start, *lookFinger);
    // Far enough for the touch to count as a drag.
    Move(start + step.Normalized() * 12 * UserInterface::Scale(), *lookFinger);
}

double Driver::TurnPatience() const {
    // Time to turn right round on top of the patience, for a slow hand.
    return Patience + (pace.degreesPerSecond > 0 ? 180 / double(pace.degreesPerSecond) : 0);
}

void Driver::StopTurning() {
    if (OnScreenStick(LookStick))
        TiltStick(LookStick, {});
    if (lookFinger)
        Release(*std::exchange(lookFinger, std::nullopt));
}

void Driver::SetWalking(bool walking) {
    if (touchControls)
        TiltStick(MoveStick, walking ? Vec2(0, 1) : Vec2());
    else
        SetKey("w", walking);
}

void Driver::AimAt(const SceneObject& object) {
    AimAt(MiddleOf(object));
}

void Driver::AimAt(Vec3 point) {
    const double patience = TurnPatience();
    const auto aimed = [&] {
        const Vec2 turn = TurnNeeded(point - Eye().Position());
        if (turn.Length() >= AimTolerance)
            StartTurning(turn);
        return turn.Length() < AimTolerance;
    };
    const bool done = touchControls ? [&] {
        for (base::Stopwatch watch; watch.Seconds() < patience;) {
            if (aimed())
                return true;
            if (!sticks.contains(LookStick) && !lookFinger)
                Step();
        }
        return false;
    }()
                                    : StepUntil(aimed, patience);
    StopTurning();
    if (!done)
        throw base::InvalidOperationError("The view does not turn to that point.");
    Step();
}

void Driver::WalkTo(const SceneObject& object, float distance) {
    WalkTo(MiddleOf(object), distance);
}

void Driver::WalkTo(Vec3 point, float distance) {
    for (const Vec3 corner : RouteTo(point)) {
        float nearest = std::numeric_limits<float>::max();
        float leastTurn = std::numeric_limits<float>::max();
        base::Stopwatch stuck;
        while (GroundDistanceTo(point) > distance && (corner == point || GroundDistanceTo(corner) > CornerReach)) {
            const Vec2 turn = TurnNeeded(OnGround(corner - Eye().Position()));
            // Standing to turn round is progress too, however slowly the thumb turns the view.
            if (std::abs(turn.x) >= WalkingCone && std::abs(turn.x) < leastTurn - 1) {
                leastTurn = std::abs(turn.x);
                stuck.Restart();
            }
            if (GroundDistanceTo(corner) < nearest - 0.05f) {
                nearest = GroundDistanceTo(corner);
                stuck.Restart();
            } else if (corner != point && nearest < WideCornerReach && stuck.Seconds() > Hesitation) {
                break;
            } else if (stuck.Seconds() > TurnPatience()) {
                SetWalking(false);
                StopTurning();
                throw base::InvalidOperationError(
                    fmt::format("The walk got stuck {:.1f} m from its goal.", GroundDistanceTo(point)));
            }
            StartTurning(turn);
            SetWalking(std::abs(turn.x) < WalkingCone);
        }
    }
    SetWalking(false);
    StopTurning();
}

} // namespace drive
