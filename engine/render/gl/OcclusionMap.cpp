/*
 * Rasterizes triangles on the processor into a small grid of one over the depth, then tests boxes
 * against it. Begin empties the grid and takes over the view, Add passes front faces through Clip
 * to Fill, and Hides compares a box's nearest depth with the pixels it may cover. A box counts as
 * hidden only by what was added before the question.
 */
#include "engine/render/gl/OcclusionMap.h"

namespace engine::gl {
namespace {

/// The first pixel whose centre lies at or after the coordinate.
int PixelFrom(float coordinate, int size) {
    // Subtracting from the size turns the cast's rounding down into rounding up: of 256, 10.2
    // gives 256 - 246 = 10 and 10.7 gives 256 - 245 = 11. Clamping first keeps the cast in range.
    return size - static_cast<int>(std::clamp(float(size) + 0.5f - coordinate, 0.0f, float(size)));
}

float CrossingAt(float y, Vec3 from, Vec3 to) {
    return from.x + (to.x - from.x) * (y - from.y) / (to.y - from.y);
}

} // namespace

void OcclusionMap::Begin(const View& view) {
    toEye = view.toEye;
    nearClip = view.nearClip;
    nearness.assign(Width * Height, 0);
}

void OcclusionMap::Add(const std::vector<Vec3>& corners, const Affine& toWorld) {
    const Affine transform = toEye * toWorld;
    // Negative when the combined transform mirrors, which flips the winding. Multiplying by it
    // below keeps the test for fronts right for mirrored objects.
    const float handedness = Dot(transform.x, Cross(transform.y, transform.z));
    for (std::size_t first = 0; first < corners.size(); first += 3) {
        const Vec3 a = transform.Point(corners[first]);
        const Vec3 b = transform.Point(corners[first + 1]);
        const Vec3 c = transform.Point(corners[first + 2]);
        if (Dot(Cross(b - a, c - a), a) * handedness < 0)
            Clip({a, b, c});
    }
}

void OcclusionMap::Clip(const std::array<Vec3, 3>& triangle) {
    // Cutting a triangle at one plane leaves four corners at most, or none if it lies wholly
    // before the near plane.
    Vec3 kept[4];
    int count = 0;
    const auto keep = [&](Vec3 point) {
        const float inverse = 1 / point.z;
        kept[count++] = {(point.x * inverse + 1) * (Width / 2), (point.y * inverse + 1) * (Height / 2), inverse};
    };
    for (int index = 0; index < 3; ++index) {
        const Vec3 from = triangle[index], to = triangle[(index + 1) % 3];
        if (from.z >= nearClip)
            keep(from);
        if ((from.z >= nearClip) != (to.z >= nearClip))
            keep(base::LerpUnclamped(from, to, (nearClip - from.z) / (to.z - from.z)));
    }
    for (int last = 2; last < count; ++last)
        Fill(kept[0], kept[last - 1], kept[last]);
}

void OcclusionMap::Fill(Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 normal = Cross(b - a, c - a);
    // This z is twice the area in pixels, so slivers under half a pixel are dropped. Written as a
    // negation, it drops NaN too.
    if (!(std::abs(normal.z) > 1))
        return;
    const Vec2 slope{-normal.x / normal.z, -normal.y / normal.z};
    if (a.y > b.y)
        std::swap(a, b);
    if (b.y > c.y)
        std::swap(b, c);
    if (a.y > b.y)
        std::swap(a, b);

    for (int row = PixelFrom(a.y, Height), end = PixelFrom(c.y, Height); row < end; ++row) {
        const float y = float(row) + 0.5f;
        const float one = CrossingAt(y, a, c);
        // The choice avoids a level edge, on which CrossingAt would divide by zero.
        const float other = y < b.y || b.y == c.y ? CrossingAt(y, a, b) : CrossingAt(y, b, c);
        const int first = PixelFrom(std::min(one, other), Width), last = PixelFrom(std::max(one, other), Width);
        float value = a.z + slope.x * (float(first) + 0.5f - a.x) + slope.y * (y - a.y);
        float* pixels = &nearness[row * Width];
        for (int column = first; column < last; ++column, value += slope.x)
            pixels[column] = std::max(pixels[column], value);
    }
}

bool OcclusionMap::Hides(const Bounds& bounds) const {
    const auto [low, high] = bounds.Transformed(toEye);
    if (!(low.z > nearClip))
        return false;
    const float nearest = 1 / low.z, farthest = 1 / high.z;
    // A pixel more on each side, since a surface may cover a pixel's centre without covering the pixel.
    const auto span = [&](float from, float to, int size) {
        // Dividing by the depth moves a side inwards or outwards depending on its sign, so both
        // depths are tried: a left side at 2 with depths 4 to 8 lands at 0.5 or 0.25, and 0.25
        // counts.
        const float half = float(size) / 2;
        return std::pair(PixelFrom((std::min(from * nearest, from * farthest) + 1) * half - 1, size),
                         PixelFrom((std::max(to * nearest, to * farthest) + 1) * half + 1, size));
    };
    const auto [left, right] = span(low.x, high.x, Width);
    const auto [bottom, top] = span(low.y, high.y, Height);
    // The surface must be about one percent nearer than the box: for a box from depth 10, nearer
    // than roughly 9.9.
    const float limit = nearest * 1.01f;
    for (int row = bottom; row < top; ++row) {
        const float* pixels = &nearness[row * Width];
        for (int column = left; column < right; ++column) {
            if (pixels[column] <= limit)
                return false;
        }
    }
    // Also reached by a box that covers no pixel of the grid, so callers ask view.Sees as well.
    return true;
}

} // namespace engine::gl
