/*
 * Builds a GL program from a shader's two texts and a set of feature bits, which become macros put
 * before each text. The constructor then ties the textures and the Frame block to their fixed
 * units and keeps the locations that change from draw to draw.
 */
#include "engine/render/gl/Program.h"

#include "base/Errors.h"
#include "engine/render/Lights.h"
#include "engine/render/ModelFile.h"

namespace engine::gl {
namespace {

std::string Macros(unsigned features) {
    constexpr std::pair<Feature, const char*> names[] = {
        {Textured, "TEXTURED"}, {Jointed, "JOINTED"},         {Outdoors, "OUTDOORS"}, {PerPixel, "PER_PIXEL"},
        {Glossy, "GLOSSY"},     {Translucent, "TRANSLUCENT"}, {Widened, "WIDENED"},   {ShadowCaster, "SHADOW_CASTER"}};
    std::string macros = fmt::format("#define MAX_ROOMS {}\n#define MAX_JOINTS {}\n#define SHADOW_SIZE {}\n",
                                     IndoorLight::MaxRooms, ModelMesh::MaxJoints, ShadowMapSize);
    // Textured | Glossy, for instance, adds the lines for TEXTURED and GLOSSY. A bit without a row
    // here does not reach the shader text.
    for (const auto& [feature, name] : names) {
        if (features & feature)
            macros += fmt::format("#define {}\n", name);
    }
    return macros;
}

/// Gives what the compiler had to say.
std::string AttachStage(GLuint program, GLenum stage, const std::string& macros, std::string_view body) {
    // The version has to be the very first line, so the macros go in after it.
    const std::string text = fmt::format("#version 300 es\n{}{}", macros, body);
    const char* start = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &start, nullptr);
    glCompileShader(shader);
    char log[1024] = "";
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glAttachShader(program, shader);
    // Only marks the shader for deletion; it lives on while it is attached to the program.
    glDeleteShader(shader);
    return log;
}

} // namespace

Program::Program(Shader shader, unsigned features) : name(glCreateProgram()) {
    const std::string macros = Macros(features);
    std::string messages = AttachStage(name, GL_VERTEX_SHADER, macros + "#define VERTEX\n", TextOf(shader).vertex);
    messages += AttachStage(name, GL_FRAGMENT_SHADER, macros, TextOf(shader).fragment);
    glLinkProgram(name);
    GLint linked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    // A stage that failed to compile also fails the link, so this one check covers both stages,
    // and messages tells what went wrong in them.
    if (!linked) {
        char log[1024] = "";
        glGetProgramInfoLog(name, sizeof log, nullptr, log);
        // The destructor does not run when the constructor throws, so the name is released here.
        glDeleteProgram(name);
        throw base::Error(fmt::format("The graphics driver refused a shader: {}{}", messages, log));
    }

    glUseProgram(name);
    glUniform1i(glGetUniformLocation(name, "picture"), PictureUnit);
    glUniform1i(glGetUniformLocation(name, "shadowMap"), ShadowUnit);
    // Unlike a missing uniform, whose location of -1 is ignored, a missing block would raise a GL
    // error.
    if (const GLuint block = glGetUniformBlockIndex(name, "Frame"); block != GL_INVALID_INDEX)
        glUniformBlockBinding(name, block, FrameBlock);
    surfaceColor = glGetUniformLocation(name, "surfaceColor");
    surface = glGetUniformLocation(name, "surface");
    joints = glGetUniformLocation(name, "joints");
}

} // namespace engine::gl
