#pragma once

#include "engine/render/MeshRenderer.h"
#include "engine/render/PackedColor.h"
#include "engine/render/gl/Device.h"

namespace engine::gl {

/// Collects parts of meshes and draws those that look alike with one instanced call.
class MeshBatch {
public:
    /// Everything that must be the same within one call.
    struct Look {
        const Mesh* mesh = nullptr;
        int slot = 0;
        bool distant = false;
        unsigned features = 0;
        const Material* material = nullptr; ///< Null for a silhouette.
        const Texture* texture = nullptr;
        bool mirrored = false;
        const MeshRenderer* figure = nullptr; ///< A jointed mesh is drawn alone.

        auto operator<=>(const Look&) const = default;
    };

    explicit MeshBatch(Device& device) : device(device) {}

    void Clear() { parts.clear(); }
    bool IsEmpty() const { return parts.empty(); }
    /// Fills in the look's mesh and what follows from the renderer's pose.
    void Add(const MeshRenderer& renderer, Look look, PackedColor tint = {}, float distance = 0);
    /// Every opaque slot, or with `all` every slot, as a silhouette.
    void AddSilhouette(const MeshRenderer& renderer, bool distant, bool all, PackedColor tint = {});

    /// Small meshes first and each kind from near to far, so that walls and floors are shaded only where they show.
    void SortForSpeed();
    void SortFarToNear();
    void Draw(Shader shader, unsigned moreFeatures = 0);

private:
    struct Part {
        Look look;
        const MeshRenderer* renderer;
        PackedColor tint;
        float size;
        float distance;
    };
    struct Instance {
        std::array<float, 12> rows;
        PackedColor tint;
    };

    void DrawRun(Shader shader, unsigned features, const Look& look, std::size_t first, std::size_t count);
    void FeedInputs(const GpuGeometry& geometry, bool smoothNormals, std::size_t firstInstance);

    Device& device;
    VertexArray inputs;
    Buffer instanceBuffer;
    std::vector<Part> parts;
    std::vector<Instance> instances;
};

} // namespace engine::gl
