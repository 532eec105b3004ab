/*
 * Draws one picture of the world offscreen and hands it to the framebuffer that was bound on
 * entry. Draw first resets the shared context, sweeps out copies of dead meshes and textures and
 * uploads the frame's light values. It then refreshes the renderers, which the shadow pass and the
 * mesh pass both read, and lets DrawWorld run the passes between the canvas's Begin and Present.
 * The passes share one Device, whose counters become LastStats.
 */
#include "engine/render/WorldRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/gl/Canvas.h"
#include "engine/render/gl/QuadPass.h"
#include "engine/render/gl/ShadowPass.h"

#include <span>

namespace engine {
namespace {

/// Puts the caller's framebuffer back, also when an error escapes.
class BoundFramebuffer {
public:
    BoundFramebuffer() { glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &name); }
    BoundFramebuffer(const BoundFramebuffer&) = delete;
    ~BoundFramebuffer() {
        // The vertex array is unbound as well, because an index buffer bound later by the caller
        // would otherwise be recorded in it.
        glBindFramebuffer(GL_FRAMEBUFFER, name);
        glBindVertexArray(0);
        // DrawWorld switches depth writes off, and a depth clear obeys that mask, so the caller
        // gets it back switched on.
        glDepthMask(GL_TRUE);
    }

    GLint name = 0;
};

/// The context is shared with the user interface, which leaves anything set.
void ResetState() {
    for (const GLenum capability : {GL_BLEND, GL_SCISSOR_TEST, GL_STENCIL_TEST, GL_POLYGON_OFFSET_FILL, GL_DITHER})
        glDisable(capability);
    glEnable(GL_DEPTH_TEST);
    // "Or equal" lets the sky, drawn at the far plane, pass against a depth buffer cleared to 1.
    glDepthFunc(GL_LEQUAL);
    // glClear obeys the three write masks and the scissor test, so these must be reset before the
    // canvas is cleared.
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilMask(0xff);
    glCullFace(GL_BACK);
    glBlendEquation(GL_FUNC_ADD);
    // Colours are premultiplied by their opacity, so the source is added whole.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(0, 0, 0, 0);
    glClearDepthf(1);
    glClearStencil(0);
    glActiveTexture(GL_TEXTURE0 + gl::PictureUnit);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

} // namespace

std::optional<Viewpoint> Viewpoint::OfMainCamera() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera)
        return {};
    return Viewpoint{camera->Object().Position(), camera->Object().Rotation(), camera->fieldOfView, camera->nearClip,
                     camera->farClip};
}

struct WorldRenderer::Passes {
    void DrawWorld(const gl::View& view, const gl::FrameLight& light);

    // Comes first: the passes below are constructed with it, and members are destroyed in reverse
    // order.
    gl::Device device;
    gl::StillRenderers renderers;
    gl::Buffer frameValues;
    gl::ShadowPass shadows{device};
    gl::MeshPass meshes{device};
    gl::QuadPass quads{device};
    std::optional<gl::Canvas> canvas;
};

void WorldRenderer::Passes::DrawWorld(const gl::View& view, const gl::FrameLight& light) {
    meshes.Gather(view, light, renderers);
    meshes.DrawOpaque();
    // The opaque meshes have filled the depth buffer by now; the sky is tested against it and
    // shows only where they left it clear.
    glDepthMask(GL_FALSE);
    if (!view.studio)
        device.FillScreen(gl::Shader::Sky);

    glEnable(GL_BLEND);
    // These lie on surfaces, and must win against them from any distance.
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Negative offsets pull towards the viewer: the first grows with the slope of the surface, the
    // second counts the smallest steps of depth.
    glPolygonOffset(-1, -4);
    quads.DrawSprites(view, light, meshes);
    if (!view.studio)
        quads.DrawContactShadows(view, meshes);
    canvas->KeepSharp(true);
    quads.DrawText(view, light, meshes);
    // KeepSharp works through the blend function, so it has to end before the translucent meshes
    // are blended.
    canvas->KeepSharp(false);
    glDisable(GL_POLYGON_OFFSET_FILL);

    meshes.DrawTranslucent();
    quads.DrawParticles(view, light);
    meshes.DrawOutlines();
}

WorldRenderer::WorldRenderer() {
    const BoundFramebuffer kept;
    passes = std::make_unique<Passes>();
}

WorldRenderer::~WorldRenderer() = default;

void WorldRenderer::Draw(int width, int height) {
    if (const auto viewpoint = Viewpoint::OfMainCamera())
        return Draw(width, height, *viewpoint);
    ResetState();
    // No canvas is needed here: a clear ignores the viewport, and the scissor test is off, so the
    // whole bound framebuffer turns black.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    passes->device.stats = {};
}

void WorldRenderer::Draw(int width, int height, const Viewpoint& viewpoint) {
    // Returns before anything is touched, so LastStats still tells of the picture before.
    if (width <= 0 || height <= 0)
        return;
    const BoundFramebuffer destination;
    gl::Device& device = passes->device;
    ResetState();
    device.stats = {};
    device.Sweep();

    const gl::View view(viewpoint, width, height);
    const gl::FrameLight light(view, viewpoint.studio);
    gl::Fill(GL_UNIFORM_BUFFER, passes->frameValues, std::span(&light.Values(), 1), GL_STREAM_DRAW);
    glBindBufferBase(GL_UNIFORM_BUFFER, gl::FrameBlock, passes->frameValues);
    passes->renderers.Refresh();
    if (!viewpoint.studio)
        passes->shadows.Update(view, light, passes->renderers);

    // Software rendering takes the cheaper filter, except in the studio: the filter's result is
    // opaque, and a studio picture has a clear background.
    const bool multisampled = viewpoint.studio || !device.IsSoftware();
    // A canvas has a fixed size and kind. The old one is destroyed before the new one is made; if
    // that throws, there is none, and the next Draw tries again.
    if (!passes->canvas || !passes->canvas->Fits(width, height, multisampled))
        passes->canvas.emplace(width, height, multisampled);
    passes->canvas->Begin();
    passes->DrawWorld(view, light);
    passes->canvas->Present(device, destination.name);
}

const RenderStats& WorldRenderer::LastStats() const {
    return passes->device.stats;
}

} // namespace engine
