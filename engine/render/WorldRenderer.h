#pragma once

#include "engine/scene/Vocabulary.h"

#include <memory>

namespace engine {

struct Viewpoint {
    /// Of the main camera; none without one.
    static std::optional<Viewpoint> OfMainCamera();

    Vec3 position;
    Quat rotation;
    float fieldOfView = 60; ///< Vertical, in degrees.
    float nearClip = 0.05f;
    float farClip = 250;
    /// Even lamp light, no shadows and a clear background, as for a catalogue.
    bool studio = false;
};

/// Of one picture, all passes together.
struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
    int objects = 0; ///< Meshes that were found visible.
};

/// Draws the scene with OpenGL ES 3. Make, use and destroy it with one and the same context current.
class WorldRenderer {
public:
    WorldRenderer();
    ~WorldRenderer();

    /// Fills the bound framebuffer, which needs no depth, with the main camera's view; with black when there is none.
    /// It sets all the state it needs and leaves that framebuffer bound.
    void Draw(int width, int height);
    void Draw(int width, int height, const Viewpoint& viewpoint);

    const RenderStats& LastStats() const;

private:
    struct Passes;
    std::unique_ptr<Passes> passes;
};

} // namespace engine
