#pragma once

#include "base/Errors.h"
#include "engine/render/Mesh.h"
#include "engine/render/WorldRenderer.h"
#include "engine/render/gl/Program.h"

#include <map>
#include <unordered_map>

namespace engine::gl {

struct GpuGeometry {
    struct Range {
        std::size_t first;
        std::size_t count;
    };

    Buffer vertices;
    Buffer indices;
    std::vector<Range> slots;
    /// Averaged over the vertices that share a place, so that a widened mesh stays closed.
    std::optional<Buffer> smoothNormals;
};

/// What the passes share of the context: programs, and the meshes and textures, each uploaded when first drawn.
class Device {
public:
    Device();

    /// Every pixel costs processor time, so cheaper ways are chosen.
    bool IsSoftware() const { return software; }

    const Program& Use(Shader shader, unsigned features = 0);
    void Bind(const Texture& texture);
    const GpuGeometry& GeometryOf(const Mesh& mesh, bool distant, bool withSmoothNormals);
    /// Frees the copies of meshes and textures that are gone.
    void Sweep();

    /// Runs the shader once for each pixel, at the far plane.
    void FillScreen(Shader shader);
    void CountDraw(std::size_t triangles);

    RenderStats stats;

private:
    struct GpuMesh {
        base::Life life;
        std::optional<GpuGeometry> levels[2];
    };
    struct GpuTexture {
        base::Life life;
        TextureName name;
        std::pair<int, int> size;
        int version = -1;
    };

    bool software;
    VertexArray noInputs;
    std::map<std::pair<Shader, unsigned>, Program> programs;
    std::unordered_map<std::uint64_t, GpuMesh> meshes;
    std::unordered_map<std::uint64_t, GpuTexture> textures;
};

} // namespace engine::gl
