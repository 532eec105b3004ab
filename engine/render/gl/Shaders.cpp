/*
 * Holds the GLSL of the renderer's programs in pieces and joins those that a given Shader needs
 * into one vertex and one fragment text. Shared comes first in both stages, so all programs read
 * the same Frame block and the same light and sky functions. Features are macros that switch parts
 * of a piece on or off, so one piece serves many variants. Those macros, and limits such as
 * MAX_ROOMS and SHADOW_SIZE, must stand before the returned text for it to compile. What a
 * fragment stage reads, the vertex stage paired with it in TextOf must write under the same name.
 */
#include "engine/render/gl/Shaders.h"

// Light is worked out on sRGB values as they are: for flat bright colours it looks as good and saves two conversions a
// pixel. Every colour that leaves a shader is premultiplied.
namespace engine::gl {
namespace {

// VERTEX must be defined for the vertex stage alone, as it decides whether varying means out or
// in. PointLight scales distance by pointPosition.w, so the light ends at 1 / w: with w = 0.25, a
// point 2 units away has squared = 0.25 and reach * reach = 0.5625, and from 4 units on it gets
// nothing. The 1e-5 keeps a point at the lamp itself from dividing by zero. SkyColor is all
// belowHorizon from a height of -1/6 down.
constexpr std::string_view Shared = R"(
precision highp float;
precision highp sampler2D;
precision highp sampler2DShadow;

// The same layout as FrameValues.
layout(std140) uniform Frame {
    mat4 worldToClip;
    mat4 worldToShadow;
    vec4 eye, eyeRight, eyeUp, eyeForward, screen;
    vec4 toSun, sunColor, ambientSky, ambientEquator, ambientGround;
    vec4 zenith, horizon, belowHorizon, fog;
    vec4 pointPosition, pointColor;
    vec4 lampColor, lampGrid;
    vec4 roomCenter[MAX_ROOMS], roomExtent[MAX_ROOMS];
};

vec3 PointLight(vec3 place, vec3 normal) {
    vec3 toLamp = (pointPosition.xyz - place) * pointPosition.w;
    float squared = dot(toLamp, toLamp);
    float reach = max(1.0 - squared, 0.0);
    float facing = max(dot(normal, toLamp) * inversesqrt(squared + 1e-5) * 0.75 + 0.25, 0.0);
    return pointColor.rgb * (reach * reach * facing);
}

// Lamps all over a ceiling light tops best. Each side gets its own shade so that corners can be read.
vec3 LampLight(vec3 place, vec3 normal) {
    float side = 1.0 - abs(normal.y);
    float facing = 0.9 + 0.07 * normal.y + dot(normal.xz, vec2(0.02, -0.045)) - 0.035 * normal.x * normal.x;
    float height = clamp(place.y * 0.6, 0.0, 1.0);
    float ceiling = clamp(place.y - 2.2, 0.0, 1.0) * max(-normal.y, 0.0);
    return lampColor.rgb * (facing + side * (0.14 * height - 0.08) + 0.1 * ceiling);
}

vec3 SkyColor(float height) {
    float low = 1.0 - max(height, 0.0);
    vec3 above = mix(zenith.rgb, horizon.rgb, low * low * low);
    return mix(above, belowHorizon.rgb, clamp(-height * 6.0, 0.0, 1.0));
}

#ifdef VERTEX
#define varying out
#else
#define varying in
out vec4 result;
#endif
)";

// Each column of the mat3x4 is a row of an affine transform, so a vec4 times the matrix gives the
// moved vec3, and w = 0 leaves the translation out. The matrix takes up locations 5, 6 and 7,
// hence tint at 8. With JOINTED, marks.x is scaled back to a joint's number: 7 / 255 becomes
// int(7.5) = 7, whose three vectors start at joints[21].
constexpr std::string_view PlaceVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 coordinates;
layout(location = 3) in vec4 color;
layout(location = 4) in vec3 marks; // Joint, glow, untinted.
layout(location = 5) in mat3x4 pose;
layout(location = 8) in vec4 tint;

#ifdef JOINTED
uniform vec4 joints[3 * MAX_JOINTS];
mat3x4 Pose() {
    int first = int(marks.x * 255.0 + 0.5) * 3;
    return mat3x4(joints[first], joints[first + 1], joints[first + 2]);
}
#else
mat3x4 Pose() { return pose; }
#endif
)";

// Goes into both stages of Surface, so that their uniforms and varyings cannot drift apart.
// Without PER_PIXEL no place or normal is passed on, as paint then carries the light already.
constexpr std::string_view SurfaceValues = R"(
uniform vec4 surfaceColor;
uniform vec4 surface; // Tiling, glow, gloss.
varying vec4 paint;
#ifdef TEXTURED
varying vec2 uv;
#endif
#ifdef PER_PIXEL
varying vec3 place;
varying vec4 facingAndGlow;
#endif
)";

// The greater of marks.y and surface.z is the glow, and a glow of 1 leaves the colour unlit. Where
// marks.z is 1 the tint's colour has no effect, but its alpha still counts. The 1e-12 keeps a zero
// normal from dividing by zero. Light is multiplied in here only without PER_PIXEL; with it the
// fragment stage does so, and doing both would light the surface twice.
constexpr std::string_view SurfaceVertex = R"(
void main() {
    mat3x4 toWorld = Pose();
    vec3 world = vec4(position, 1.0) * toWorld;
    vec3 facing = vec4(normal, 0.0) * toWorld;
    facing *= inversesqrt(dot(facing, facing) + 1e-12);
    float glow = max(marks.y, surface.z);
    gl_Position = worldToClip * vec4(world, 1.0);
    paint = color * surfaceColor * vec4(mix(tint.rgb, vec3(1.0), marks.z), tint.a);
#ifdef TEXTURED
    uv = coordinates * surface.xy;
#endif
#ifdef PER_PIXEL
    place = world;
    facingAndGlow = vec4(facing, glow);
#else
    paint.rgb *= mix(LampLight(world, facing) + 0.15 * PointLight(world, facing), vec3(1.0), glow);
#endif
})";

// Alpha is multiplied in before light and fog, so the fog's colour needs result.a too, or it would
// brighten what is see-through. Clearance is measured 0.1 in front of the surface to tell a wall's
// two sides apart: an inner face on the room's boundary, far from other walls, gets 0.1 * 12 =
// 1.2, clamped to 1, so outside = 0; an outer face gets a negative clearance, so outside = 1.
// Sunlit fades to fully lit between 0.445 and 0.495 from the shadow map's middle, since the map
// says nothing beyond its border.
constexpr std::string_view SurfaceFragment = R"(
uniform sampler2D picture;
uniform sampler2DShadow shadowMap;

#ifdef PER_PIXEL
// How far the point is from each pair of walls of the room that it is deepest in; negative outside.
vec3 Clearance(vec3 point) {
    vec3 best = vec3(-1.0);
    float deepest = -1.0;
    for (int room = 0; room < MAX_ROOMS; ++room) {
        vec3 gaps = roomExtent[room].xyz - abs(point - roomCenter[room].xyz);
        float depth = min(gaps.x, min(gaps.y, gaps.z));
        best = depth > deepest ? gaps : best;
        deepest = max(depth, deepest);
    }
    return best;
}

// A surface darkens towards the walls that it meets.
float CornerShade(vec3 clearance, vec3 facing) {
    vec3 near = 1.0 - clamp(clearance, 0.0, 1.0);
    vec3 shade = 1.0 - 0.2 * near * near * (1.0 - abs(facing));
    return shade.x * shade.y * shade.z;
}

float Sunlit(vec3 facing) {
    vec3 spot = (worldToShadow * vec4(place + facing * toSun.w, 1.0)).xyz;
    vec2 step = vec2(0.7, 0.3) / float(SHADOW_SIZE);
    float lit = texture(shadowMap, vec3(spot.xy + step, spot.z)) + texture(shadowMap, vec3(spot.xy - step, spot.z));
    vec2 fromMiddle = abs(spot.xy - 0.5);
    return mix(lit * 0.5, 1.0, clamp(max(fromMiddle.x, fromMiddle.y) * 20.0 - 8.9, 0.0, 1.0));
}

vec3 Daylight(vec3 facing) {
    vec3 ambient = mix(ambientEquator.rgb, facing.y > 0.0 ? ambientSky.rgb : ambientGround.rgb, abs(facing.y));
    float towards = dot(facing, toSun.xyz);
    return ambient * (1.0 + 0.07 * towards) + sunColor.rgb * (sqrt(max(towards, 0.0)) * Sunlit(facing));
}

// The blurred image of the ceiling's lamps along a mirrored ray.
float MirroredLamps(vec3 ray) {
    vec2 ceiling = place.xz + ray.xz * ((roomCenter[0].y + roomExtent[0].y - place.y) / max(ray.y, 0.02));
    vec2 offset = (fract((ceiling - roomCenter[0].xz) * lampGrid.xy + 0.5) - 0.5) * 3.2;
    float lamp = max(1.0 - dot(offset, offset), 0.0);
    vec2 inside = clamp(roomExtent[0].xz - abs(ceiling - roomCenter[0].xz), 0.0, 1.0);
    return lamp * lamp * inside.x * inside.y * clamp(ray.y * 6.0, 0.0, 1.0);
}
#endif

void main() {
    result = paint;
#ifdef TRANSLUCENT
    result.rgb *= result.a;
#endif
#ifdef TEXTURED
    result *= texture(picture, uv, -0.5);
#endif
#ifndef TRANSLUCENT
    result.a = 1.0;
#endif

#ifdef PER_PIXEL
    vec3 facing = facingAndGlow.xyz * (gl_FrontFacing ? 1.0 : -1.0);
    vec3 sight = place - eye.xyz;
    float range = length(sight);
    vec3 clearance = Clearance(place + facing * 0.1);
    vec3 point = PointLight(place, facing);
    vec3 light = LampLight(place, facing) * CornerShade(clearance, facing) + 0.15 * point;
    float outside = 0.0;
#ifdef OUTDOORS
    outside = 1.0 - clamp(min(clearance.x, min(clearance.y, clearance.z)) * 12.0, 0.0, 1.0);
    light = mix(light, Daylight(facing) + point, outside);
#endif
    result.rgb *= mix(light, vec3(1.0), facingAndGlow.w);

#ifdef GLOSSY
    vec3 ray = reflect(sight / range, facing);
    float grazing = 1.0 - abs(dot(ray, facing));
    float sheen = surface.w * (0.06 + 0.4 * grazing * grazing * grazing);
    result = mix(result, vec4(mix(lampColor.rgb * 0.92, SkyColor(ray.y), outside), 1.0), sheen);
    result = mix(result, vec4(1.0), MirroredLamps(ray) * surface.w * (1.0 - outside) * (0.25 + 0.6 * grazing));
#endif
#ifdef OUTDOORS
    result.rgb = mix(result.rgb, horizon.rgb * result.a, clamp((range - fog.x) * fog.y, 0.0, 1.0) * outside);
#endif
#endif
})";

// For an outline the tint's fourth value is the line's width.
constexpr std::string_view SilhouetteVertex = R"(
flat out vec3 ink;
void main() {
    mat3x4 toWorld = Pose();
    vec4 world = vec4(vec4(position, 1.0) * toWorld, 1.0);
    ink = tint.rgb;
#ifdef SHADOW_CASTER
    gl_Position = vec4((worldToShadow * world).xyz * 2.0 - 1.0, 1.0);
#else
    gl_Position = worldToClip * world;
#endif
#ifdef WIDENED
    vec4 along = worldToClip * vec4(vec4(normal, 0.0) * toWorld, 0.0);
    vec2 outward = (along.xy * gl_Position.w - gl_Position.xy * along.w) * screen.xy;
    outward *= inversesqrt(dot(outward, outward) + 1e-12);
    gl_Position.xy += outward * vec2(screen.y * screen.z, 1.0) * (tint.a * 255.0 * 2.0 / 1080.0 * gl_Position.w);
#endif
})";

// Alpha is a fixed 1 because an outline's tint.a holds the line's width, not an opacity.
constexpr std::string_view SilhouetteFragment = R"(
flat in vec3 ink;
void main() { result = vec4(ink, 1.0); })";

// Without a texture a quad is a rounded patch: its core is solid and it fades over one unit of uv around that.
constexpr std::string_view QuadVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 coordinates;
layout(location = 2) in vec3 coreAndSoftness;
layout(location = 3) in vec4 color;
out vec2 uv;
flat out vec3 shape;
flat out vec4 paint;
void main() {
    gl_Position = worldToClip * vec4(position, 1.0);
    uv = coordinates;
    shape = coreAndSoftness;
    paint = color;
})";

// Distance is measured from the core's edge, which rounds the corners. With shape = (2, 1, 0.5),
// uv = (2.75, 0) lies 0.75 outside the core, and smoothstep(0.0, 0.5, 0.25) gives 0.5. The
// softness must be above 0, as smoothstep is undefined when its edges meet.
constexpr std::string_view QuadFragment = R"(
uniform sampler2D picture;
in vec2 uv;
flat in vec3 shape;
flat in vec4 paint;
void main() {
#ifdef TEXTURED
    result = paint * texture(picture, uv, -0.5);
#else
    result = paint * smoothstep(0.0, shape.z, 1.0 - length(max(abs(uv) - shape.xy, 0.0)));
#endif
})";

// Needs no vertex attributes: vertices 0 to 2 become (-1, -1), (3, -1) and (-1, 3), a single
// triangle that covers the whole clip square. Its depth is z / w = 1, the far plane, so under a
// depth test that lets equal depths pass it fills only what nothing nearer has covered.
constexpr std::string_view WholeScreen = R"(
out vec2 spot;
void main() {
    spot = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    gl_Position = vec4(spot, 1.0, 1.0);
})";

// Each cell of the star grid holds at most one star. Its centre stays 0.15 or more from the cell's
// border and its radius is 1 / 13, about 0.077, so no star is cut off there. It shows only where
// luck.z is above 0.6. The three weights of the cloud noise add up to 1, so the cover's thresholds
// of 0.56 and 0.7 are shares of the full range; changing one weight alone shifts how cloudy the
// sky is. Clouds and stars fade out through aloft, which is 0 below ray.y = 0.025.
constexpr std::string_view SkyFragment = R"(
in vec2 spot;

vec4 Hash(vec4 x, vec4 y) {
    vec4 seed = fract(x * 0.1031 + y * 0.3697) * 37.0 + fract(y * 0.1733) * 11.0;
    return fract(seed * (seed + 19.19));
}

float Noise(vec2 point) {
    vec2 cell = floor(point);
    vec2 within = smoothstep(0.0, 1.0, point - cell);
    vec4 corners = Hash(cell.x + vec4(0.0, 1.0, 0.0, 1.0), cell.y + vec4(0.0, 0.0, 1.0, 1.0));
    vec2 sides = mix(corners.xz, corners.yw, within.x);
    return mix(sides.x, sides.y, within.y);
}

float Stars(vec3 ray) {
    vec2 point = ray.xz / (1.0 + abs(ray.y)) * 46.0;
    vec2 cell = floor(point);
    vec4 luck = Hash(cell.x + vec4(0.0, 71.0, 133.0, 217.0), vec4(cell.y));
    float dot = max(1.0 - length(point - cell - 0.15 - 0.7 * luck.xy) * 13.0, 0.0);
    return dot * max(luck.z * 4.0 - 2.4, 0.0);
}

void main() {
    vec3 ray = normalize(eyeForward.xyz + eyeRight.xyz * spot.x + eyeUp.xyz * spot.y);
    float aloft = clamp(ray.y * 6.0 - 0.15, 0.0, 1.0);
    float fromSun = distance(ray, toSun.xyz);
    float halo = max(1.0 - fromSun * 1.4, 0.0);
    vec3 color = SkyColor(ray.y) + sunColor.rgb * (halo * halo * halo) + Stars(ray) * zenith.w * aloft;
    color = mix(color, vec3(1.0, 0.98, 0.9), 1.0 - smoothstep(0.028, 0.036, fromSun));

    vec2 layer = ray.xz / (abs(ray.y) + 0.22) * 1.7 + vec2(eye.w * 0.012, 5.0);
    float cloud = Noise(layer) * 0.62 + Noise(layer * 2.7) * 0.26 + Noise(layer * 7.1) * 0.12;
    vec3 cloudColor = horizon.rgb * 0.72 + sunColor.rgb * (1.25 - 0.7 * cloud);
    result = vec4(mix(color, cloudColor, smoothstep(0.56, 0.7, cloud) * aloft * 0.9), 1.0);
})";

// Blurs each pixel along the edge that runs through it, except near pixels that Canvas::KeepSharp marked. The edge is
// found from the means of the four blocks of two by two pixels that meet at the pixel's corners. On the software
// rasteriser they cost less summed from the nine pixels around than fetched filtered at the corners.
constexpr std::string_view SmoothEdgesFragment = R"(
uniform sampler2D picture;

vec4 Pixel(vec2 offset) { return textureLod(picture, (gl_FragCoord.xy + offset) * screen.zw, 0.0); }

ivec2 at;
// Beyond the picture's border, the border's own pixel.
vec4 Near(int x, int y) { return texelFetch(picture, clamp(at + ivec2(x, y), ivec2(0), ivec2(screen.xy) - 1), 0); }

void main() {
    at = ivec2(gl_FragCoord.xy);
    vec4 own = texelFetch(picture, at, 0);
    vec4 below = Near(0, -1), above = Near(0, 1), left = Near(-1, 0), right = Near(1, 0);
    mat4 corners = 0.25 * mat4(Near(-1, -1) + below + left + own, Near(1, -1) + below + right + own,
                               Near(-1, 1) + above + left + own, Near(1, 1) + above + right + own);
    vec4 brightness = vec4(0.35, 0.55, 0.1, 0.0) * corners;
    float unmarked = clamp(dot(vec4(0.0, 0.0, 0.0, 1.0) * corners, vec4(2.0)) - 7.0, 0.0, 1.0);
    vec2 along = vec2(dot(brightness, vec4(-1.0, -1.0, 1.0, 1.0)), dot(brightness, vec4(1.0, -1.0, 1.0, -1.0)));
    float contrast = length(along);
    along /= min(abs(along.x), abs(along.y)) + 0.25 * contrast + 1e-4;
    along *= 0.38 * clamp(contrast * 16.0 - 0.4, 0.0, 1.0) * unmarked;
    result = vec4((own * 0.36 + (Pixel(along) + Pixel(-along)) * 0.32).rgb, 1.0);
})";

} // namespace

// The order of the parts matters: PlaceVertex defines Pose(), which the two vertex texts after it
// call, and SurfaceValues declares what both Surface stages use.
ShaderText TextOf(Shader shader) {
    // Folds from the left, starting with Shared, so its precision lines and macros precede all
    // other parts.
    const auto join = [](const auto&... parts) { return (std::string(Shared) + ... + std::string(parts)); };
    switch (shader) {
    case Shader::Surface:
        return {join(PlaceVertex, SurfaceValues, SurfaceVertex), join(SurfaceValues, SurfaceFragment)};
    case Shader::Silhouette:
        return {join(PlaceVertex, SilhouetteVertex), join(SilhouetteFragment)};
    case Shader::Quad:
        return {join(QuadVertex), join(QuadFragment)};
    case Shader::Sky:
        return {join(WholeScreen), join(SkyFragment)};
    case Shader::SmoothEdges:
        return {join(WholeScreen), join(SmoothEdgesFragment)};
    }
    // Reached only by a value that is none of the enumerators; both texts are then empty.
    return {};
}

} // namespace engine::gl
