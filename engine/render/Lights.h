#pragma once

#include "engine/render/ActiveList.h"

namespace engine {

/// Shines along its object's forward axis and casts shadows. One is used at a time.
class SunLight : public ActiveList<SunLight> {
public:
    static void Describe(base::TypeBuilder<SunLight>& type);

    Color color = Color::Hex(0xfff4e0);
    float intensity = 1;    ///< 1 is full daylight.
    float shadowRange = 28; ///< Shadows fall within this many metres of the sun's own object, so put it at the shop.
};

/// A lamp without shadows. The one nearest to the camera is used.
class PointLight : public ActiveList<PointLight> {
public:
    static void Describe(base::TypeBuilder<PointLight>& type);

    Color color = Color::Hex(0xffdca8);
    float intensity = 1;
    float range = 12; ///< Metres at which it has faded out.
};

/// A room with ceiling lamps: a box along the world's axes in which their even light replaces sun, sky and fog.
/// Let it reach halfway into the floor, walls and ceiling. What lies wholly inside is also much cheaper to draw.
class IndoorLight : public ActiveList<IndoorLight> {
public:
    /// How many are used at a time. The first one's light is that of them all.
    static constexpr int MaxRooms = 3;

    static void Describe(base::TypeBuilder<IndoorLight>& type);

    Bounds Room() const { return Bounds::Around(Object().Position() + center, size); }

    Vec3 center; ///< From the object.
    Vec3 size{10, 4, 10};
    Color color = Color::Hex(0xfffcf6);
    float intensity = 0.92f;
    float daylight = 0.1f;  ///< The share of the outdoor light that comes in.
    Vec2 lampSpacing{3, 3}; ///< Metres in x and z between the lamps that glossy floors mirror; one is at the centre.
};

/// The sky, the light that comes from all around, and the haze. One is used at a time.
class Atmosphere : public ActiveList<Atmosphere> {
public:
    static void Describe(base::TypeBuilder<Atmosphere>& type);

    Color ambientSky = Color::Hex(0xa6b4cc);     ///< On what faces up. Fades with the sky's exposure below 1.
    Color ambientEquator = Color::Hex(0xb6b8c0); ///< On walls.
    Color ambientGround = Color::Hex(0x9c958a);  ///< On what faces down. Fades like the sky's.

    Color fogColor = Color::Hex(0xfff4e0); ///< Tints the horizon, which distant things fade into.
    float fogStart = 25;                   ///< Metres.
    float fogEnd = 160;

    Color skyTint = Color::Hex(0x4f9cf0);     ///< Overhead.
    Color groundColor = Color::Hex(0xb4c4c8); ///< Below the horizon.
    float exposure = 1;                       ///< 1 by day; stars come out below 0.4.
    float atmosphereThickness = 1;            ///< 1 by day; towards 2 the horizon glows as at sunset.
};

} // namespace engine
