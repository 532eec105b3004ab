#pragma once

#include "engine/render/gl/Device.h"

namespace engine::gl {

/// What the world is drawn on, before it goes to the screen with its edges smoothed.
class Canvas {
public:
    /// Without multisampling the edges are smoothed by a filter, and the result is opaque.
    Canvas(int width, int height, bool multisampled);

    bool Fits(int width, int height, bool multisampled) const;
    /// Binds it and makes it clear.
    void Begin();
    /// While on, what is blended in is spared by the filter, which would smear small lettering.
    void KeepSharp(bool on);
    void Present(Device& device, GLuint destination);

private:
    int width;
    int height;
    bool multisampled;
    Renderbuffer depth, samples;
    TextureName picture;
    Framebuffer sampledTarget, pictureTarget;
};

} // namespace engine::gl
