#pragma once

#include "engine/physics/LayerMask.h"
#include "game/core/Vocabulary.h"

namespace engine {
class Camera;
}

namespace game::Utils {

/// Destroys every child, at the end of the frame.
void CleanChildrens(const SceneObject& parent);

/// From the range a0..a1 to the range b0..b1, not clamped.
float Map(float value, float a0, float a1, float b0, float b1);
/// The same angle in [-180, 180).
float GetEuler360Rotation(float degrees);
/// In degrees, with the first direction made level.
float GetAngleBetweenForwards(Vec3 f1, Vec3 f2);

/// "09:05 AM", from seconds since midnight.
std::string GetHourTime(float seconds);
/// "1:05".
std::string FormatTime(float seconds);
/// The duration in a pattern of d, hh, mm and ss.
std::string GetTimeStringFromSeconds(int seconds, std::string_view format);
/// Where value stands between min and max, 0 at min and 1 at max; not clamped.
float NormalizeValue(float value, float max, float min);

DateTime TimestampToUtcDateTime(std::int64_t seconds);
std::int64_t DateTimeToTimestamp(DateTime utc);

/// At the point's height.
Vec3 GetRandomPositionAroundPoint(Vec3 point, float maxDistance);
/// True with that chance in percent; each point of luck adds 0.05.
bool HandleRngDraw(float drawRarity, int luckModifier);
/// Both ends included.
int RandomValue(int min, int max);

/// Throws for an empty list.
template <class T>
const T& RandomListElement(const std::vector<T>& list) {
    return Random::Pick(list);
}

template <class T>
void ShuffleList(std::vector<T>& list) {
    for (int count = static_cast<int>(list.size()); count > 1; --count)
        std::swap(list[Random::Range(0, count)], list[count - 1]);
}

/// Whether a widget keeps the pointer from the world: any widget under it that is not passive, or the screens' input
/// being switched off.
bool IsInputOverUI();

bool CompareLayers(int layer, engine::LayerMask mask);

/// The camera that the world is drawn from, or none.
Ref<engine::Camera> GetMainCamera();
/// The pointer in pixels from the bottom left, at the main camera's distance from z = 0.
Vec3 GetMousePos();
Vec3 GetMouseWorldPos();
/// From the main camera through the pointer.
Ray GetMouseRay();

} // namespace game::Utils
