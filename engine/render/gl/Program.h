#pragma once

#include "engine/render/gl/GlObject.h"
#include "engine/render/gl/Shaders.h"

namespace engine::gl {

constexpr int PictureUnit = 0;
constexpr int ShadowUnit = 1;
constexpr int FrameBlock = 0;
constexpr int ShadowMapSize = 2048;

/// One shader, compiled with a set of features.
class Program {
public:
    /// Throws base::Error with the compiler's message.
    Program(Shader shader, unsigned features);
    Program(const Program&) = delete;
    ~Program() { glDeleteProgram(name); }

    const GLuint name;
    GLint surfaceColor;
    GLint surface;
    GLint joints;
};

} // namespace engine::gl
