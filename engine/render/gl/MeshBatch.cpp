/*
 * Collects slots of meshes as parts and draws neighbours of equal look with one instanced call.
 * Parts are added first, then put in order, then drawn; the order decides both what covers what
 * and how long the runs get. Draw writes one instance for each part, in the order of the parts, so
 * a part's index also finds its instance. DrawRun sets the state of a run, and FeedInputs points
 * the shader's inputs at its data.
 */
#include "engine/render/gl/MeshBatch.h"

namespace engine::gl {
namespace {

// A pose takes three inputs in a row, 5 to 7, so Tint is 8.
enum Input : GLuint { Position, Normal, Coordinates, VertexColor, Marks, PoseRows, Tint = PoseRows + 3 };

// Turns the columns of the transform into three rows of four, each ending in its part of the
// origin. The fourth row would always be 0, 0, 0, 1 and is left out.
std::array<float, 12> RowsOf(const Affine& m) {
    return {m.x.x, m.y.x, m.z.x, m.origin.x, m.x.y, m.y.y, m.z.y, m.origin.y, m.x.z, m.y.z, m.z.z, m.origin.z};
}

void SetJoints(const Program& program, const MeshRenderer& figure) {
    // A joint left at zero shrinks its triangles to nothing.
    std::array<float, 12> palette[ModelMesh::MaxJoints] = {};
    // Counts missing and inactive joints too, so that the later ones keep the index their vertices
    // refer to.
    int count = 0;
    for (const Ref<SceneObject>& joint : figure.Joints()) {
        if (joint && joint->IsActive())
            palette[count] = RowsOf(joint->World());
        ++count;
    }
    glUniform4fv(program.joints, count * 3, palette[0].data());
}

void SetMaterial(const Program& program, const Material& material) {
    glUniform4f(program.surfaceColor, material.color.r, material.color.g, material.color.b, material.color.a);
    glUniform4f(program.surface, material.tiling.x, material.tiling.y, material.glow, material.gloss);
}

} // namespace

void MeshBatch::Add(const MeshRenderer& renderer, Look look, PackedColor tint, float distance) {
    const Affine& world = renderer.Object().World();
    look.mesh = renderer.GetMesh().get();
    // A negative determinant, as from a scale of (-1, 1, 1), turns the winding of the triangles
    // round; DrawRun then swaps the front face.
    look.mirrored = Dot(world.x, Cross(world.y, world.z)) < 0;
    if (!renderer.Joints().empty()) {
        // The joints are set once for a whole run, so the figure goes into the look, by which runs
        // are told apart.
        look.figure = &renderer;
        look.features |= Jointed;
    }
    const ModelMesh& source = look.mesh->Source();
    // A slot may have no triangles at this level of detail, and then needs no part.
    if (!(look.distant ? source.distant : source.detailed).slots[look.slot].empty())
        parts.push_back({look, &renderer, tint, look.mesh->LocalBounds().Size().SquaredLength(), distance});
}

// Gives the looks no material or texture, so slots that differ only in those can share a draw, and
// culling stays off for them. Translucent slots are left out unless all are wanted.
void MeshBatch::AddSilhouette(const MeshRenderer& renderer, bool distant, bool all, PackedColor tint) {
    const Mesh& mesh = *renderer.GetMesh();
    for (int slot = 0; slot < mesh.SlotCount(); ++slot) {
        if (all || !renderer.MaterialOf(slot).translucent)
            Add(renderer, {.slot = slot, .distant = distant && mesh.HasDistant()}, tint);
    }
}

// Brings equal looks together for long runs. Meshes go from small to large by the squared diagonal
// of their bounds; within one look the nearer part comes first, so that the depth test can reject
// more of what lies behind.
void MeshBatch::SortForSpeed() {
    // Lives, not addresses, settle ties, so that surfaces in the same plane overlap alike in every run.
    std::ranges::sort(parts, [](const Part& a, const Part& b) {
        if (a.look.mesh != b.look.mesh)
            return std::pair(a.size, a.look.mesh->Lifetime().Id()) < std::pair(b.size, b.look.mesh->Lifetime().Id());
        const auto order = a.look <=> b.look;
        // An ordering is compared with the literal 0, which is no null pointer.
        return order != 0 ? order < 0 : a.distance < b.distance; // NOLINT(modernize-use-nullptr)
    });
}

void MeshBatch::SortFarToNear() {
    // Blending needs this order even where it breaks up runs. Parts at equal distance stay as they
    // were added.
    std::ranges::stable_sort(parts, std::greater(), &Part::distance);
}

void MeshBatch::Draw(Shader shader, unsigned moreFeatures) {
    if (parts.empty())
        return;
    instances.clear();
    for (const Part& part : parts)
        instances.push_back({RowsOf(part.renderer->Object().World()), part.tint});
    glBindVertexArray(inputs);
    Fill(GL_ARRAY_BUFFER, instanceBuffer, instances, GL_STREAM_DRAW);

    for (std::size_t first = 0, end = 0; first < parts.size(); first = end) {
        const Look& look = parts[first].look;
        // Looks A, A, B give the runs {0, 2} and {2, 1}. A part equals its own look, so each run
        // has at least one part and the outer loop moves on.
        while (end < parts.size() && parts[end].look == look)
            ++end;
        DrawRun(shader, look.features | moreFeatures, look, first, end - first);
    }
}

void MeshBatch::DrawRun(Shader shader, unsigned features, const Look& look, std::size_t first, std::size_t count) {
    const Program& program = device.Use(shader, features);
    if (look.material)
        SetMaterial(program, *look.material);
    if (look.texture)
        device.Bind(*look.texture);
    if (look.figure)
        SetJoints(program, *look.figure);
    // Without a material both sides are drawn.
    Switch(GL_CULL_FACE, look.material && !look.material->twoSided);
    glFrontFace(look.mirrored ? GL_CCW : GL_CW);

    // May upload and so change the bound buffers; it has to come before FeedInputs.
    const GpuGeometry& geometry = device.GeometryOf(*look.mesh, look.distant, features & Widened);
    FeedInputs(geometry, features & Widened, first);
    const GpuGeometry::Range range = geometry.slots[look.slot];
    // GL takes the offset into the bound index buffer as a pointer.
    // NOLINTBEGIN(performance-no-int-to-ptr)
    glDrawElementsInstanced(GL_TRIANGLES, range.count, GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(range.first * sizeof(std::uint32_t)), count);
    // NOLINTEND(performance-no-int-to-ptr)
    device.CountDraw(range.count / 3 * count);
}

void MeshBatch::FeedInputs(const GpuGeometry& geometry, bool smoothNormals, std::size_t firstInstance) {
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, geometry.indices);
    glBindBuffer(GL_ARRAY_BUFFER, geometry.vertices);
    Feed(Position, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    Feed(Normal, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
    Feed(Coordinates, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    Feed(VertexColor, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    Feed(Marks, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, joint));
    if (smoothNormals) {
        // Replaces the normals fed above: an input keeps the buffer that was bound when it was
        // fed.
        glBindBuffer(GL_ARRAY_BUFFER, *geometry.smoothNormals);
        Feed(Normal, 3, GL_FLOAT, sizeof(Vec3), 0);
    }

    // OpenGL ES 3 has no argument for the first instance of a draw, so the inputs themselves start
    // at the run's first one, in bytes.
    const std::size_t start = firstInstance * sizeof(Instance);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    for (GLuint row = 0; row < 3; ++row)
        Feed(PoseRows + row, 4, GL_FLOAT, sizeof(Instance), start + row * 4 * sizeof(float));
    Feed(Tint, 4, GL_UNSIGNED_BYTE, sizeof(Instance), start + offsetof(Instance, tint));
    // Makes the pose and tint advance once for each instance, not for each vertex.
    for (GLuint input = PoseRows; input <= Tint; ++input)
        glVertexAttribDivisor(input, 1);
}

} // namespace engine::gl
