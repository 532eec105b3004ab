#pragma once

#include "engine/render/gl/MeshPass.h"
#include "engine/render/gl/TextAtlas.h"

namespace engine::gl {

/// Draws what is made of blended rectangles: contact shadows, sprites, text and particles.
class QuadPass {
public:
    explicit QuadPass(Device& device) : device(device) {}

    void DrawContactShadows(const View& view, const MeshPass& meshes);
    void DrawSprites(const View& view, const FrameLight& light, const MeshPass& meshes);
    void DrawText(const View& view, const FrameLight& light, const MeshPass& meshes);
    void DrawParticles(const View& view, const FrameLight& light);

private:
    struct Quad {
        Vec3 center;
        Vec3 right; ///< From the centre to the side.
        Vec3 up;
        Color color; ///< Premultiplied.
        Rect area{{0, 0}, {1, 1}};
        Vec3 shape; ///< Without a texture: half the size of the solid core, and the softness around it.
    };
    struct Corner {
        Vec3 position;
        Vec2 uv;
        Vec3 shape;
        PackedColor color;
    };

    /// False when a label did not fit into the atlas.
    bool AddLabels(const View& view, const FrameLight& light, const MeshPass& meshes);
    void Add(const Quad& quad);
    /// Draws what was added.
    void Flush(unsigned features);

    Device& device;
    VertexArray inputs;
    Buffer buffer;
    std::vector<Corner> corners;
    std::optional<TextAtlas> atlas;
};

} // namespace engine::gl
