#pragma once

#include "engine/render/Texture.h"

namespace engine {

/// How a surface looks. An asset is shared: a change shows wherever it is used, so copy it to change one object.
struct Material {
    static void Describe(base::TypeBuilder<Material>& type);
    /// Opaque white, which leaves the look to the vertex colours.
    static const std::shared_ptr<Material>& Plain();

    Color color;
    std::shared_ptr<Texture> texture; ///< May be none.
    Vec2 tiling{1, 1};                ///< Repeats of the texture for each unit of the mesh's coordinates.
    float glow = 0;                   ///< At 1 the surface shows its own colour, whatever the light.
    float gloss = 0;                  ///< From 0 to 1: how much it mirrors the lamps and the sky.
    bool translucent = false;         ///< Opacity counts only when this is set.
    bool twoSided = false;
};

using MaterialList = std::vector<std::shared_ptr<Material>>;

} // namespace engine
