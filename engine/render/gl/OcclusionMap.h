#pragma once

#include "engine/render/gl/View.h"

namespace engine::gl {

/// A coarse depth picture of the large surfaces, drawn by the processor. From any aisle most of the shop's goods stand
/// behind a shelf, and this finds them for far less than drawing them costs.
class OcclusionMap {
public:
    void Begin(const View& view);
    /// Three corners for each triangle. Only fronts hide anything.
    void Add(const std::vector<Vec3>& corners, const Affine& toWorld);
    bool Hides(const Bounds& bounds) const;

private:
    static constexpr int Width = 256;
    static constexpr int Height = 144;

    void Clip(const std::array<Vec3, 3>& triangle);
    /// Corners are pixels, with one over the depth as z.
    void Fill(Vec3 a, Vec3 b, Vec3 c);

    Affine toEye;
    float nearClip = 0;
    std::vector<float> nearness; ///< One over the depth; 0 where there is nothing.
};

} // namespace engine::gl
