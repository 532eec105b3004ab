#pragma once

#include <string>

namespace engine::gl {

enum class Shader { Surface, Silhouette, Quad, Sky, SmoothEdges };

/// Each is a macro in the shaders' text.
enum Feature : unsigned {
    Textured = 1,
    Jointed = 2,
    Outdoors = 4, ///< Needs sun, shadows and fog. Implies PerPixel.
    PerPixel = 8,
    Glossy = 16, ///< Implies PerPixel.
    Translucent = 32,
    Widened = 64,
    ShadowCaster = 128,
};

struct ShaderText {
    std::string vertex;
    std::string fragment;
};

/// All but the version line and the macros.
ShaderText TextOf(Shader shader);

} // namespace engine::gl
