#pragma once

#include "engine/render/Lights.h"
#include "engine/render/gl/View.h"

namespace engine::gl {

/// The shaders' block "Frame".
struct FrameValues {
    struct Row {
        Row() = default;
        Row(Vec3 xyz, float w = 0) : xyz(xyz), w(w) {}
        Vec3 xyz;
        float w = 0;
    };

    std::array<float, 16> worldToClip;
    std::array<Row, 4> worldToShadow;
    Row eye; ///< w is the game time.
    Row eyeRight, eyeUp, eyeForward;
    Row screen; ///< Width, height and their inverses.
    Row toSun;  ///< w is how far off a surface its shadow is looked up.
    Row sunColor, ambientSky, ambientEquator, ambientGround;
    Row zenith; ///< w is the brightness of the stars.
    Row horizon, belowHorizon;
    Row fog;           ///< The start, and one over the length.
    Row pointPosition; ///< w is one over the range.
    Row pointColor;
    Row lampColor;
    Row lampGrid; ///< Lamps to the metre.
    Row roomCenter[IndoorLight::MaxRooms];
    Row roomExtent[IndoorLight::MaxRooms];
};

/// The scene's lights, gathered for one picture. What the scene lacks is a mild day.
class FrameLight {
public:
    /// With studio light everything is lit as under shop lamps, whatever the scene holds.
    FrameLight(const View& view, bool studio);

    const FrameValues& Values() const { return values; }
    /// Into the unit cube of the shadow map.
    const Affine& ToShadow() const { return toShadow; }

    /// Wholly inside one room.
    bool IsIndoors(const Bounds& bounds) const;
    /// The light at a point, for things that have no side that faces it.
    Color FlatLight(Vec3 point) const;

private:
    void SetView(const View& view);
    void SetSun(const SunLight& sun, Vec3 center, const Quat& rotation);
    void SetAtmosphere(const Atmosphere& air);
    void SetPointLight(const View& view);
    void SetLamps(const IndoorLight& lamps);
    Vec3 Daylight() const;

    FrameValues values{};
    Affine toShadow;
    std::vector<Bounds> rooms;
};

} // namespace engine::gl
