#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/ModelFile.h"
#include "engine/render/WorldRenderer.h"

namespace engine {

struct PortraitOptions {
    int width = 256;
    int height = 256;
    float yaw = 205; ///< Of the camera, in degrees. At 180 it faces the front of a model that faces forward.
    float pitch = 18;
    float margin = 0.06f; ///< The share of the picture left clear on each side.
};

/// Draws into memory, with no display: for baking, tests and benchmarks. It has a context of its own, and belongs on
/// the thread that owns the scene.
class Offscreen {
public:
    /// Throws base::Error when there is no OpenGL ES 3.
    Offscreen();
    ~Offscreen();

    /// The scene through the main camera. Give the result to a Texture to show it in the world.
    Bitmap Capture(int width, int height);
    Bitmap Capture(int width, int height, const Viewpoint& viewpoint);
    /// The model under shop lamps, filling the picture, on a clear background. The scene must be empty otherwise, and
    /// its materials need RegisterRenderTypes.
    Bitmap Portrait(const ModelFile& model, const PortraitOptions& options = {});

    /// Draws and waits for the result without fetching it.
    void Draw(int width, int height, const Viewpoint& viewpoint);
    const RenderStats& LastStats() const;

private:
    struct Context;
    std::unique_ptr<Context> context;
};

} // namespace engine
