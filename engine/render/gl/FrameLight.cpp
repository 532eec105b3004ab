/*
 * Gathers the scene's lights into the block of values that the shaders read, with default lights
 * standing in for a missing sun, atmosphere or indoor light. The constructor's order matters:
 * SetLamps mixes in Daylight, which reads what SetSun and SetAtmosphere have stored. IsIndoors and
 * FlatLight answer on the processor from the same rooms and values.
 */
#include "engine/render/gl/FrameLight.h"

#include "engine/render/gl/Program.h"

namespace engine::gl {
namespace {

/// Sun and ambient light together bring a surface in full daylight to about its own colour.
constexpr float SunStrength = 0.42f;
constexpr float ShadowDepth = 160;   ///< Metres along the sun's rays.
constexpr float ShadowBias = 0.025f; ///< Metres.

Vec3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}

// May return the argument itself, so the result must not outlive it; a temporary lasts just for
// the call it is written in.
template <class T>
const T& FirstOr(const T& standIn) {
    return T::AllActive().empty() ? standIn : *T::AllActive().front();
}

} // namespace

FrameLight::FrameLight(const View& view, bool studio) {
    SetView(view);
    // Has a name so that its address tells it from a sun of the scene. It belongs to no object, so
    // its place and direction are given below.
    const SunLight mildSun;
    if (const SunLight& sun = FirstOr(mildSun); &sun != &mildSun)
        SetSun(sun, sun.Object().Position(), sun.Object().Rotation());
    else
        SetSun(sun, {}, Quat::Euler(50, 35, 0));
    SetAtmosphere(FirstOr(Atmosphere()));
    SetPointLight(view);
    SetLamps(FirstOr(IndoorLight()));

    // Goes in ahead of the scene's rooms, so that the limit on rooms cannot leave it out.
    if (studio)
        rooms.push_back(Bounds::Around({}, Vec3::One * 1000));
    for (const IndoorLight* light : IndoorLight::AllActive()) {
        // Rooms past the limit are left out of the list too, so IsIndoors and the shaders go by
        // the same ones.
        if (rooms.size() < IndoorLight::MaxRooms)
            rooms.push_back(light->Room());
    }
    for (std::size_t index = 0; index < rooms.size(); ++index) {
        values.roomCenter[index] = rooms[index].Center();
        values.roomExtent[index] = rooms[index].Size() / 2;
    }
}

void FrameLight::SetView(const View& view) {
    const float width = float(view.width), height = float(view.height);
    values.worldToClip = view.WorldToClip();
    values.eye = {view.position, float(Clock::Time())};
    values.eyeRight = view.right * view.halfExtent.x;
    values.eyeUp = view.up * view.halfExtent.y;
    values.eyeForward = view.forward;
    values.screen = {{width, height, 1 / width}, 1 / height};
}

void FrameLight::SetSun(const SunLight& sun, Vec3 center, const Quat& rotation) {
    const float span = sun.shadowRange * 2;
    // The inverse takes the box around the sun's position to -0.5 to 0.5, and the added half
    // shifts that to 0 to 1. With a shadowRange of 20 the span is 40 m, and a point 10 m along the
    // box's x axis lands at 10 / 40 + 0.5 = 0.75.
    toShadow = Affine::From(center, rotation, {span, span, ShadowDepth}).Inverse();
    toShadow.origin += Vec3::One / 2;
    values.worldToShadow = {toShadow.x, toShadow.y, toShadow.z, {toShadow.origin, 1}};
    // The lookup distance grows with the size of a shadow texel, span / ShadowMapSize metres, so
    // that a coarser map does not make surfaces shade themselves.
    values.toSun = {-(rotation * Vec3::Forward), ShadowBias + 1.5f * span / ShadowMapSize};
    values.sunColor = Rgb(sun.color) * (sun.intensity * SunStrength);
}

void FrameLight::SetAtmosphere(const Atmosphere& air) {
    // Never quite black: the street must stay readable at night.
    const float dimming = base::Lerp(0.3f, 1.0f, air.exposure);
    const Vec3 nightTint = base::Lerp(Vec3{0.8f, 0.88f, 1.15f}, Vec3::One, air.exposure);
    values.ambientSky = Rgb(air.ambientSky) * nightTint * dimming;
    values.ambientEquator = Rgb(air.ambientEquator);
    values.ambientGround = Rgb(air.ambientGround) * nightTint * dimming;

    const Vec3 haze = base::Lerp(Rgb(air.skyTint), Rgb(air.fogColor), 0.35f + 0.35f * air.atmosphereThickness);
    // A thickness of 1 leaves the haze untinted; 1.5 goes halfway, to (1.05, 0.91, 0.81).
    const Vec3 sunset = base::Lerp(Vec3::One, Vec3{1.1f, 0.82f, 0.62f}, air.atmosphereThickness - 1);
    // The stars are out at an exposure of 0.4, at half strength at 0.325 and full at 0.25.
    values.zenith = {Rgb(air.skyTint) * air.exposure, base::InverseLerp(0.4f, 0.25f, air.exposure)};
    values.horizon = haze * sunset * air.exposure;
    values.belowHorizon = Rgb(air.groundColor) * air.exposure;
    // The lower bound keeps the division finite when the fog ends where it starts, or before.
    values.fog = Vec3{air.fogStart, 1 / std::max(air.fogEnd - air.fogStart, 0.01f), 0};
}

// Only the lamp nearest to the eye lights the picture. Without one the values stay zero, and a
// black lamp adds nothing.
void FrameLight::SetPointLight(const View& view) {
    if (PointLight::AllActive().empty())
        return;
    const PointLight* lamp = std::ranges::min(PointLight::AllActive(), {}, [&](const PointLight* each) {
        return Distance(each->Object().Position(), view.position);
    });
    values.pointPosition = {lamp->Object().Position(), 1 / std::max(lamp->range, 0.01f)};
    values.pointColor = Rgb(lamp->color) * (lamp->intensity * 0.7f);
}

void FrameLight::SetLamps(const IndoorLight& lamps) {
    values.lampColor = Rgb(lamps.color) * lamps.intensity + Daylight() * lamps.daylight;
    values.lampGrid = Vec3{1 / lamps.lampSpacing.x, 1 / lamps.lampSpacing.y, 0};
}

// A rough sum for things lit without regard to direction: the mean of the sky and equator light,
// plus most of the sun.
Vec3 FrameLight::Daylight() const {
    return (values.ambientSky.xyz + values.ambientEquator.xyz) / 2 + values.sunColor.xyz * 0.8f;
}

bool FrameLight::IsIndoors(const Bounds& bounds) const {
    for (const Bounds& room : rooms) {
        // The room holds the bounds if they push neither of its corners outwards; touching a wall
        // counts as inside. Bounds that straddle two rooms are in neither.
        if (Min(room.min, bounds.min) == room.min && Max(room.max, bounds.max) == room.max)
            return true;
    }
    return false;
}

Color FrameLight::FlatLight(Vec3 point) const {
    // One less the square of distance over range: 0.75 at half the range, which gives 0.75 * 0.75
    // * 0.7 = 0.39 of the lamp. Past the range it is negative, and must be caught before squaring
    // makes it positive again.
    const float reach = 1 - ((values.pointPosition.xyz - point) * values.pointPosition.w).SquaredLength();
    const Vec3 lamp = values.pointColor.xyz * (reach > 0 ? reach * reach * 0.7f : 0);
    const Vec3 light = Min(IsIndoors({point, point}) ? values.lampColor.xyz * 0.95f : Daylight() + lamp, Vec3::One);
    return {light.x, light.y, light.z};
}

} // namespace engine::gl
