#pragma once

#include <GLES3/gl3.h>
#include <utility>

namespace engine::gl {

/// Owns one name of the current context.
template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class Object {
public:
    Object() { Generate(1, &name); }
    Object(Object&& other) noexcept : name(std::exchange(other.name, 0)) {}
    Object& operator=(Object&& other) noexcept {
        std::swap(name, other.name);
        return *this;
    }
    ~Object() { Delete(1, &name); }

    operator GLuint() const { return name; }

private:
    GLuint name = 0;
};

using Buffer = Object<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Object<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Object<glGenRenderbuffers, glDeleteRenderbuffers>;
using TextureName = Object<glGenTextures, glDeleteTextures>;
using VertexArray = Object<glGenVertexArrays, glDeleteVertexArrays>;

/// Binds the buffer and replaces its contents by the list's.
template <class List>
void Fill(GLenum target, GLuint buffer, const List& items, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, items.size() * sizeof items[0], items.data(), usage);
}

/// Feeds a shader input from the bound buffer. Bytes arrive as fractions of 255.
inline void Feed(GLuint input, int count, GLenum type, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(input);
    // GL takes the offset into the bound buffer as a pointer.
    // NOLINTNEXTLINE(performance-no-int-to-ptr)
    glVertexAttribPointer(input, count, type, type != GL_FLOAT, stride, reinterpret_cast<const void*>(offset));
}

/// For the bound texture.
inline void SetSampling(GLenum minify, GLenum wrap, GLenum magnify = GL_LINEAR) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

inline void Switch(GLenum capability, bool on) {
    (on ? glEnable : glDisable)(capability);
}

} // namespace engine::gl
