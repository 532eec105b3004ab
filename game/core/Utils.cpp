/*
 * Small helpers for ranges, angles, time texts, random draws and pointer queries; the main camera
 * is the one thing remembered between calls. GetMouseWorldPos and GetMouseRay both start from
 * GetMousePos, which takes its depth from that camera, so all three need a main camera to exist.
 */
#include "game/core/Utils.h"

#include "base/ProcessState.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Widget.h"
#include "game/core/Layers.h"

namespace game::Utils {
namespace {

base::ProcessState<Ref<engine::Camera>> mainCamera;

} // namespace

void CleanChildrens(const SceneObject& parent) {
    for (const Ref<SceneObject>& child : parent.Children())
        child->Destroy();
}

float Map(float value, float a0, float a1, float b0, float b1) {
    // a0 and a1 must differ. Map(15, 0, 10, 100, 200) gives 250, beyond the target range.
    return (value - a0) / (a1 - a0) * (b1 - b0) + b0;
}

float GetEuler360Rotation(float degrees) {
    return base::DeltaAngle(0, degrees);
}

float GetAngleBetweenForwards(Vec3 f1, Vec3 f2) {
    return Angle(f1.WithY(0), f2);
}

std::string GetHourTime(float seconds) {
    constexpr float Noon = 12 * 3600, OneInTheAfternoon = 13 * 3600;
    // The hour from noon keeps its 12: 45000 s is "12:30 PM", while 47100 s loses twelve hours and
    // becomes "01:05 PM".
    const float shown = seconds >= OneInTheAfternoon ? seconds - Noon : seconds;
    return TimeSpan::FromSeconds(shown).Format("hh:mm") + (seconds < Noon ? " AM" : " PM");
}

std::string FormatTime(float seconds) {
    const int whole = static_cast<int>(seconds);
    // Minutes do not roll over into hours: 3725.9 s is cut to 3725 and shown as "62:05".
    return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

std::string GetTimeStringFromSeconds(int seconds, std::string_view format) {
    return TimeSpan::FromSeconds(seconds).Format(format);
}

float NormalizeValue(float value, float max, float min) {
    return (value - min) / (max - min);
}

DateTime TimestampToUtcDateTime(std::int64_t seconds) {
    return DateTime::FromUnixSeconds(seconds);
}

std::int64_t DateTimeToTimestamp(DateTime utc) {
    return utc.UnixSeconds();
}

Vec3 GetRandomPositionAroundPoint(Vec3 point, float maxDistance) {
    // Normalized again after levelling, because dropping the height shortens the vector and would
    // pull points closer than the distance drawn.
    const Vec3 direction = Random::OnUnitSphere().WithY(0).Normalized();
    return point + direction * Random::Range(0.0f, maxDistance);
}

bool HandleRngDraw(float drawRarity, int luckModifier) {
    // Luck lowers the roll: with a rarity of 5 and a luck of 20, rolls up to 6 succeed.
    return drawRarity >= Random::Range(0.0f, 100.0f) - 0.05f * static_cast<float>(luckModifier);
}

int RandomValue(int min, int max) {
    // The integer Range leaves out its upper end, hence the 1 added.
    return Random::Range(min, max + 1);
}

bool IsInputOverUI() {
    // While the screens' input is switched off, a touch belongs to no widget and must not reach the world either.
    if (!engine::EventSystem::IsDispatching())
        return true;
    return std::ranges::any_of(engine::Widget::AllAt(engine::Input::PointerPosition()),
                               [](const auto& hit) { return hit->Object().Layer() != layers::PassiveInterface; });
}

bool CompareLayers(int layer, engine::LayerMask mask) {
    return layer >= 0 && layer < 32 && mask.Has(layer);
}

Ref<engine::Camera> GetMainCamera() {
    // Looked up again once the remembered camera has been destroyed, for instance with its scene.
    if (!*mainCamera)
        *mainCamera = engine::Camera::Main();
    return *mainCamera;
}

Vec3 GetMousePos() {
    const Vec2 pointer = engine::Input::PointerPosition();
    // The depth is what ScreenToWorld needs: a camera at z = -10 gives 10.
    return {pointer.x, pointer.y, std::abs(GetMainCamera()->Object().Position().z)};
}

Vec3 GetMouseWorldPos() {
    return GetMainCamera()->ScreenToWorld(GetMousePos());
}

Ray GetMouseRay() {
    const Vec3 point = GetMousePos();
    return GetMainCamera()->ScreenPointToRay({point.x, point.y});
}

} // namespace game::Utils
