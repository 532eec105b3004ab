/*
 * Prepares a loaded mesh for drawing in one pass at construction: it loads the materials, then
 * measures boxes for the whole, for each slot and for each joint, and picks out the triangles that
 * can hide things.
 */
#include "engine/render/Mesh.h"

#include "engine/scene/Resources.h"

namespace engine {
namespace {

constexpr float SmallestOccluder = 0.03f; ///< Square metres.

std::vector<Vec3> LargeTriangles(const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& indices) {
    std::vector<Vec3> corners;
    for (std::size_t first = 0; first < indices.size(); first += 3) {
        const Vec3 a = vertices[indices[first]].position;
        const Vec3 b = vertices[indices[first + 1]].position;
        const Vec3 c = vertices[indices[first + 2]].position;
        // The cross product's length is twice the triangle's area. Legs of 0.3 and 0.3 at a right
        // angle give 0.045, which is kept; 0.2 and 0.2 give 0.02, which is not.
        if (Cross(b - a, c - a).Length() / 2 >= SmallestOccluder)
            corners.insert(corners.end(), {a, b, c});
    }
    return corners;
}

} // namespace

// The joints are counted in source, not in given, which has been moved from by then; this needs
// source to be declared before jointBounds.
Mesh::Mesh(ModelMesh given) : source(std::move(given)), jointBounds(source.joints.size()) {
    for (const std::string& path : source.materials)
        materials.push_back(path.empty() ? Material::Plain() : Resources::Load<Material>(path));

    const std::vector<Vertex>& vertices = source.detailed.vertices;
    for (const auto& indices : source.detailed.slots) {
        Bounds& slot = slotBounds.emplace_back();
        for (const std::uint32_t index : indices)
            slot.Include(vertices[index].position);
        bounds.Include(slot);
        // The vertices of a jointed mesh lie in their joints' spaces, so its triangles have no
        // fixed shape here. The empty list keeps occluders in step with the slots.
        occluders.push_back(source.joints.empty() ? LargeTriangles(vertices, indices) : std::vector<Vec3>());
    }
    if (!source.joints.empty()) {
        for (const Vertex& vertex : vertices)
            jointBounds[vertex.joint].Include(vertex.position);
    }
}

} // namespace engine
