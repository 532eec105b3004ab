#pragma once

#include "engine/render/WorldRenderer.h"

namespace engine::gl {

/// A viewpoint together with the picture's size.
class View : public Viewpoint {
public:
    View(const Viewpoint& viewpoint, int width, int height);

    /// False only when the box is wholly out of the picture.
    bool Sees(const Bounds& bounds) const;
    /// Column by column.
    std::array<float, 16> WorldToClip() const;

    int width;
    int height;
    Vec2 halfExtent; ///< Half the picture's size, one metre away.
    Vec3 right, up, forward;
    /// To a space in which x / z and y / z run from -1 to 1 across the picture and z is the depth in metres.
    Affine toEye;

private:
    struct Plane {
        Vec3 inward;
        Vec3 absolute;
        float offset;
    };
    std::array<Plane, 5> planes;
};

} // namespace engine::gl
