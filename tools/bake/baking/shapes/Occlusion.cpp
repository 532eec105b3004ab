/*
 * Darkens the vertex colours of a model by casting rays from its vertices. The Shader constructor
 * works out where each node lies in model space and copies the opaque, shown triangles of the
 * detailed meshes as occluders. Shade then asks Hidden how much is covered around a vertex and
 * multiplies its colour. The distant meshes are shaded by the same detailed occluders. Colours
 * change in place, so a second run would darken them again, and a mesh should belong to one node
 * only.
 */
#include "tools/bake/baking/shapes/Occlusion.h"

namespace bake {
namespace {

using base::Affine;
using base::Vec3;

constexpr int RayCount = 32;
constexpr Vec3 DeepestShade{0.50f, 0.52f, 0.62f}; ///< A little blue, which reads as shade rather than dirt.

struct Triangle {
    Vec3 corner, edgeA, edgeB;
    base::Bounds bounds;

    /// Infinite when the ray misses or comes from behind.
    float Distance(Vec3 origin, Vec3 direction) const {
        // All tests are scaled by the determinant, so the division waits until a hit is certain. A
        // determinant near zero means that the ray runs along the face, a negative one that it
        // meets the back.
        const Vec3 p = Cross(direction, edgeB), offset = origin - corner, q = Cross(offset, edgeA);
        const float determinant = Dot(edgeA, p), u = Dot(offset, p), v = Dot(direction, q);
        if (determinant < 1e-12f || u < 0 || v < 0 || u + v > determinant || Dot(edgeB, q) < 0)
            return INFINITY;
        return Dot(edgeB, q) / determinant;
    }
};

class Shader {
public:
    Shader(engine::ModelFile& model, float reach) : model(model), reach(reach) {
        for (const engine::ModelNode& node : model.nodes) {
            const Affine local = Affine::From(node.position, node.rotation);
            // Reads the parent's entry, so parents must come before their children in the list.
            toModel.push_back(node.parent < 0 ? local : toModel[node.parent] * local);
            shown.push_back(node.active && (node.parent < 0 || shown[node.parent]));
        }
        // This needs a loop of its own, because a mesh can have joints further down the list than
        // its node.
        for (size_t node = 0; node < model.nodes.size(); ++node)
            if (model.nodes[node].mesh >= 0)
                AddOccluders(node);
    }

    void Shade(size_t node, engine::Geometry& geometry) const {
        const std::vector<Vec3> inwards = Inwards(geometry);
        for (size_t i = 0; i < geometry.vertices.size(); ++i) {
            engine::Vertex& vertex = geometry.vertices[i];
            if (vertex.glow == 255 || vertex.color[3] < 255)
                continue;
            const Affine& transform = toModel[Owner(node, vertex)];
            const Vec3 normal = transform.Vector(vertex.normal);
            // The 4 mm along the normal keep the rays from starting on the face itself.
            const float hidden = Hidden(transform.Point(vertex.position + inwards[i]) + normal * 0.004f, normal);
            // With half of the sky hidden the factor for red is 0.75, so 200 becomes 150.
            const Vec3 shade = base::Lerp(Vec3::One, DeepestShade, hidden);
            vertex.color[0] = std::uint8_t(vertex.color[0] * shade.x);
            vertex.color[1] = std::uint8_t(vertex.color[1] * shade.y);
            vertex.color[2] = std::uint8_t(vertex.color[2] * shade.z);
        }
    }

private:
    size_t Owner(size_t node, const engine::Vertex& vertex) const {
        const std::vector<int>& joints = model.meshes[model.nodes[node].mesh].joints;
        return joints.empty() ? node : joints[vertex.joint];
    }

    void AddOccluders(size_t node) {
        const engine::Geometry& geometry = model.meshes[model.nodes[node].mesh].detailed;
        for (const auto& indices : geometry.slots) {
            for (size_t i = 0; i < indices.size(); i += 3) {
                const engine::Vertex& first = geometry.vertices[indices[i]];
                // The first corner decides for the whole triangle, both its opacity and its joint.
                // Hidden nodes cast no shade, though their own vertices are still shaded.
                if (first.color[3] < 255 || !shown[Owner(node, first)])
                    continue;
                Vec3 corners[3];
                base::Bounds bounds;
                for (size_t k = 0; k < 3; ++k) {
                    corners[k] = toModel[Owner(node, first)].Point(geometry.vertices[indices[i + k]].position);
                    bounds.Include(corners[k]);
                }
                occluders.push_back({corners[0], corners[1] - corners[0], corners[2] - corners[0], bounds});
            }
        }
    }

    /// A small step from each vertex into its faces, since corners are often buried in a neighbouring solid.
    std::vector<Vec3> Inwards(const engine::Geometry& geometry) const {
        std::vector<Vec3> steps(geometry.vertices.size());
        // The differences to the three corners add up to three times the way to the centre, so a
        // sixth of them goes half the way. For corners (0, 0), (3, 0) and (0, 3), the first one
        // steps (0.5, 0.5) towards the centre at (1, 1).
        for (const auto& indices : geometry.slots)
            for (size_t i = 0; i < indices.size(); ++i)
                for (size_t k = i / 3 * 3; k < i / 3 * 3 + 3; ++k)
                    steps[indices[i]] +=
                        (geometry.vertices[indices[k]].position - geometry.vertices[indices[i]].position) / 6;
        for (Vec3& step : steps)
            step = MoveTowards(Vec3(), step, reach * 0.12f);
        return steps;
    }

    float Hidden(Vec3 origin, Vec3 normal) const {
        std::vector<const Triangle*> nearby;
        // Drops triangles that are out of reach or face away, which could not shorten a ray,
        // before the costlier loop below.
        for (const Triangle& triangle : occluders)
            if ((triangle.bounds.ClosestPoint(origin) - origin).SquaredLength() < reach * reach &&
                Dot(Cross(triangle.edgeA, triangle.edgeB), origin - triangle.corner) > 0)
                nearby.push_back(&triangle);

        // The cross product with Up vanishes for a normal that points straight up or down, so
        // those use another axis.
        const Vec3 tangent = Cross(normal, std::abs(normal.y) < 0.9f ? Vec3::Up : Vec3::Right).Normalized();
        const Vec3 bitangent = Cross(normal, tangent);
        float hidden = 0;
        for (int ray = 0; ray < RayCount; ++ray) {
            // The square roots put more rays close to the normal, so cover straight ahead counts
            // most. The squares of the two parts add up to 1, which keeps each direction at unit
            // length and the distances in metres.
            const float spread = (float(ray) + 0.5f) / RayCount, goldenAngle = 2.39996f * float(ray);
            const Vec3 direction =
                (tangent * std::cos(goldenAngle) + bitangent * std::sin(goldenAngle)) * std::sqrt(spread) +
                normal * std::sqrt(1 - spread);
            // The floor is the plane y = 0 of the model. A ray going down from above it ends there
            // even when no triangle is in the way.
            float nearest = direction.y < 0 && origin.y >= 0 ? std::min(reach, origin.y / -direction.y) : reach;
            for (const Triangle* triangle : nearby)
                nearest = std::min(nearest, triangle->Distance(origin, direction));
            // Close cover counts more: a hit at half the reach adds 0.75, one at the full reach
            // adds nothing.
            hidden += 1 - (nearest / reach) * (nearest / reach);
        }
        return hidden / RayCount;
    }

    const engine::ModelFile& model;
    float reach;
    std::vector<Affine> toModel;
    std::vector<bool> shown;
    std::vector<Triangle> occluders;
};

} // namespace

void ShadeCreases(engine::ModelFile& model, float reach) {
    // Hidden divides by the reach, so zero must not get that far.
    if (reach <= 0)
        return;
    const Shader shader(model, reach);
    for (size_t node = 0; node < model.nodes.size(); ++node) {
        if (const int mesh = model.nodes[node].mesh; mesh >= 0) {
            shader.Shade(node, model.meshes[mesh].detailed);
            shader.Shade(node, model.meshes[mesh].distant);
        }
    }
}

} // namespace bake
