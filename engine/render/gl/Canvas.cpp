/*
 * Holds the offscreen picture and brings it to its destination in one of two ways, chosen at
 * construction. Multisampled, the world is drawn into sample buffers, which are resolved into a
 * texture and then copied on. Otherwise it is drawn straight into the texture, which a smoothing
 * shader then draws to the destination. Begin, KeepSharp and Present all branch on that choice.
 */
#include "engine/render/gl/Canvas.h"

namespace engine::gl {
namespace {

// Four is the least maximum that OpenGL ES 3 guarantees, so there is no need to ask the driver.
constexpr int SampleCount = 4;

} // namespace

Canvas::Canvas(int width, int height, bool multisampled) : width(width), height(height), multisampled(multisampled) {
    glBindTexture(GL_TEXTURE_2D, picture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    SetSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
    glBindFramebuffer(GL_FRAMEBUFFER, pictureTarget);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture, 0);

    // Attaches to whichever framebuffer is bound: depth goes to the sampled target if there is
    // one, else to the picture's. Zero samples gives plain storage; colour and depth must agree in
    // their sample count or the framebuffer is incomplete.
    const auto attach = [&](GLenum attachment, GLuint buffer, GLenum format) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, multisampled ? SampleCount : 0, format, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    if (multisampled) {
        glBindFramebuffer(GL_FRAMEBUFFER, sampledTarget);
        attach(GL_COLOR_ATTACHMENT0, samples, GL_RGBA8);
    }
    attach(GL_DEPTH_STENCIL_ATTACHMENT, depth, GL_DEPTH24_STENCIL8);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw base::Error(fmt::format("The graphics driver cannot draw a picture of {} by {} pixels.", width, height));
}

bool Canvas::Fits(int otherWidth, int otherHeight, bool otherMultisampled) const {
    return width == otherWidth && height == otherHeight && multisampled == otherMultisampled;
}

void Canvas::Begin() {
    glBindFramebuffer(GL_FRAMEBUFFER, multisampled ? sampledTarget : pictureTarget);
    glViewport(0, 0, width, height);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

// Colour blends the same either way; only the stored opacity differs. A half-covered letter pixel
// on an opaque ground leaves 0 * 0.5 + 1 * 0.5 = 0.5 while on, and 0.5 + 0.5 = 1 while off. With
// multisampling the call changes nothing.
void Canvas::KeepSharp(bool on) {
    // The mark is a lowered opacity, for which the filtered picture has no other use.
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, on && !multisampled ? GL_ZERO : GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void Canvas::Present(Device& device, GLuint destination) {
    const auto copy = [&](GLuint from, GLuint to) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
        glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    };
    // The picture must replace what the destination holds, so neither old depth nor the marked
    // opacity may have a say.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    if (multisampled) {
        // Samples resolve only into their own format, which the window's may not be.
        copy(sampledTarget, pictureTarget);
        copy(pictureTarget, destination);
    }
    // Binds for reading and drawing at once, since the copies leave the two apart.
    glBindFramebuffer(GL_FRAMEBUFFER, destination);
    if (!multisampled) {
        glBindTexture(GL_TEXTURE_2D, picture);
        device.FillScreen(Shader::SmoothEdges);
    }
}

} // namespace engine::gl
