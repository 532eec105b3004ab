#pragma once

#include "base/DateTime.h"
#include "base/Errors.h"
#include "base/Json.h"
#include "base/math/Color.h"
#include "base/math/Quat.h"

#include <utility>

// The values that pass to and from JSON whole. Vectors are lists of numbers; a rotation is four numbers, or three in
// degrees; a colour is "#rrggbb", "#rrggbbaa" or three or four numbers; a date is its ticks.
namespace base {

void FromJson(const Json& json, bool& value);
void FromJson(const Json& json, char16_t& value);
void FromJson(const Json& json, float& value);
void FromJson(const Json& json, double& value);
void FromJson(const Json& json, std::string& value);
void FromJson(const Json& json, Vec2& value);
void FromJson(const Json& json, Vec3& value);
void FromJson(const Json& json, Quat& value);
void FromJson(const Json& json, Color& value);
void FromJson(const Json& json, DateTime& value);
void FromJson(const Json& json, Json& value);

template <std::integral T>
void FromJson(const Json& json, T& value) {
    if (!std::in_range<T>(json.AsInteger()))
        throw FormatError("the number is out of range");
    value = static_cast<T>(json.AsInteger());
}

template <class T>
T FromJson(const Json& json) {
    T value{};
    FromJson(json, value);
    return value;
}

Json ToJson(Vec2 value);
Json ToJson(Vec3 value);
Json ToJson(const Quat& value);
Json ToJson(Color value);
Json ToJson(DateTime value);

inline Json ToJson(Json value) {
    return value;
}

} // namespace base
