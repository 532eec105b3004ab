/*
 * Reads the scalar types from Json and writes the structured ones back. The vector and rotation
 * readers take their list through Numbers, which checks its length, and their items through the
 * float reader, which refuses a number that is not finite. Trouble is thrown as a FormatError
 * without a place, which JsonReader::Within can put in front. A value is assigned only after its
 * checks, so a FormatError leaves the target as it was.
 */
#include "base/types/Scalars.h"

#include <charconv>
#include <fmt/format.h>

namespace base {
namespace {

// The result refers into json, so json must outlive it. The wording "or" suits bounds that differ
// by one, such as 3 and 4.
const Json::Array& Numbers(const Json& json, std::size_t fewest, std::size_t most) {
    if (!json.IsArray() || json.AsArray().size() < fewest || json.AsArray().size() > most) {
        throw FormatError(fewest == most ? fmt::format("expected a list of {} numbers", most)
                                         : fmt::format("expected a list of {} or {} numbers", fewest, most));
    }
    return json.AsArray();
}

// "#ff880080" parses to 0xff880080: the shift leaves 0xff8800 for the colour, and the low byte,
// 128, gives an alpha of about 0.5. Parsing must stop exactly at the end, so "#ff88zz" is refused.
Color ParseColor(const std::string& text) {
    unsigned bits = 0;
    const char* end = text.data() + text.size();
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#' || std::from_chars(&text[1], end, bits, 16).ptr != end)
        throw FormatError("expected a colour such as \"#ff8800\"");
    return text.size() == 7 ? Color::Hex(bits) : Color::Hex(bits >> 8).WithAlpha(float(bits & 255) / 255);
}

} // namespace

void FromJson(const Json& json, bool& value) {
    value = json.AsBool();
}

// Passes as a number from 0 to 65535; the integer reader refuses the rest.
void FromJson(const Json& json, char16_t& value) {
    value = FromJson<std::uint16_t>(json);
}

void FromJson(const Json& json, float& value) {
    if (!std::isfinite(json.AsFloat()))
        throw FormatError("the number is out of range");
    value = json.AsFloat();
}

void FromJson(const Json& json, double& value) {
    value = json.AsDouble();
}

void FromJson(const Json& json, std::string& value) {
    value = json.AsText();
}

void FromJson(const Json& json, Vec2& value) {
    const auto& n = Numbers(json, 2, 2);
    value = {FromJson<float>(n[0]), FromJson<float>(n[1])};
}

void FromJson(const Json& json, Vec3& value) {
    const auto& n = Numbers(json, 3, 3);
    value = {FromJson<float>(n[0]), FromJson<float>(n[1]), FromJson<float>(n[2])};
}

void FromJson(const Json& json, Quat& value) {
    // Four numbers are x, y, z, w, the order in which ToJson writes them, and are not normalized
    // here.
    const auto& n = Numbers(json, 3, 4);
    const Vec3 v{FromJson<float>(n[0]), FromJson<float>(n[1]), FromJson<float>(n[2])};
    value = n.size() == 3 ? Quat::Euler(v) : Quat{v.x, v.y, v.z, FromJson<float>(n[3])};
}

void FromJson(const Json& json, Color& value) {
    if (json.IsText()) {
        value = ParseColor(json.AsText());
        return;
    }
    const auto& n = Numbers(json, 3, 4);
    value = {n[0].AsFloat(), n[1].AsFloat(), n[2].AsFloat(), n.size() == 4 ? n[3].AsFloat() : 1};
}

void FromJson(const Json& json, DateTime& value) {
    if (json.AsInteger() < 0 || DateTime{json.AsInteger()} >= DateTime::From(10'000, 1, 1))
        throw FormatError("the date is out of range");
    value.ticks = json.AsInteger();
}

void FromJson(const Json& json, Json& value) {
    value = json;
}

Json ToJson(Vec2 value) {
    return Json::Array{value.x, value.y};
}

Json ToJson(Vec3 value) {
    return Json::Array{value.x, value.y, value.z};
}

Json ToJson(const Quat& value) {
    return Json::Array{value.x, value.y, value.z, value.w};
}

Json ToJson(Color value) {
    return Json::Array{value.r, value.g, value.b, value.a};
}

Json ToJson(DateTime value) {
    return value.ticks;
}

} // namespace base
