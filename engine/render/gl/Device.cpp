/*
 * Keeps the context's copies of programs, meshes and textures, and makes each on first use.
 * Programs are found by shader and features, meshes and textures by the id of their lifetime. Each
 * mesh or texture entry also holds that life, by which Sweep finds the ones to erase; erasing
 * frees their GL names, so the context must be current. Draws are added up in stats, which the
 * renderer clears for each picture.
 */
#include "engine/render/gl/Device.h"

#include <bit>

namespace engine::gl {
namespace {

// Lays the slots end to end in one index buffer and notes where each begins, counted in indices,
// not bytes. Slots of 6 and 3 indices give the ranges {0, 6} and {6, 3}.
GpuGeometry Upload(const Geometry& geometry) {
    GpuGeometry uploaded;
    std::vector<std::uint32_t> indices;
    for (const auto& slot : geometry.slots) {
        uploaded.slots.push_back({indices.size(), slot.size()});
        indices.insert(indices.end(), slot.begin(), slot.end());
    }
    Fill(GL_ARRAY_BUFFER, uploaded.vertices, geometry.vertices, GL_STATIC_DRAW);
    // This binding is recorded in whichever vertex array is bound, so the index buffer to draw
    // with must be bound after an upload, as MeshBatch::FeedInputs does.
    Fill(GL_ELEMENT_ARRAY_BUFFER, uploaded.indices, indices, GL_STATIC_DRAW);
    return uploaded;
}

// Gives one normal for each vertex, in the same order, so that the result can be fed beside the
// vertices. Places are rounded to steps of 1/2000: 0.1 and 0.1002 both become 200 and share a
// normal, 0.1004 becomes 201. The joint is part of the key, because vertices on different joints
// can move apart.
std::vector<Vec3> SmoothNormals(const std::vector<Vertex>& vertices) {
    const auto placeOf = [](const Vertex& vertex) {
        const Vec3 at = vertex.position * 2000;
        return std::array{std::lround(at.x), std::lround(at.y), std::lround(at.z), long(vertex.joint)};
    };
    std::map<std::array<long, 4>, Vec3> sums;
    for (const Vertex& vertex : vertices)
        sums[placeOf(vertex)] += vertex.normal;
    std::vector<Vec3> normals;
    for (const Vertex& vertex : vertices)
        normals.push_back(sums[placeOf(vertex)].Normalized());
    return normals;
}

/// Premultiplied, so that clear pixels do not darken their neighbours when filtered. Opaque pictures, which are most
/// of the large ones, go as they are, without a copy.
void Upload(const Bitmap& bitmap) {
    std::vector<std::uint8_t> premultiplied;
    // Stops at the first pixel that is not opaque, as the copy is then no longer empty. If there
    // is none, the loop below has nothing to run over.
    for (std::size_t alpha = 3; alpha < bitmap.rgba.size() && premultiplied.empty(); alpha += 4) {
        if (bitmap.rgba[alpha] < 255)
            premultiplied = bitmap.rgba;
    }
    for (std::uint8_t* pixel = premultiplied.data(); pixel != premultiplied.data() + premultiplied.size(); pixel += 4) {
        // A channel of 200 at opacity 128 becomes 200 * 128 / 255 = 100.
        for (int channel = 0; pixel[3] < 255 && channel < 3; ++channel)
            pixel[channel] = pixel[channel] * pixel[3] / 255;
    }
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    premultiplied.empty() ? bitmap.rgba.data() : premultiplied.data());
    glGenerateMipmap(GL_TEXTURE_2D);
}

/// Down to a single pixel.
int LevelsFor(int width, int height) {
    // A side of 256 gives 9 levels, 256 down to 1; a side of 300 also gives 9. The 1 covers an
    // empty picture.
    return std::bit_width(static_cast<unsigned>(std::max({width, height, 1})));
}

} // namespace

Device::Device() {
    // Null means that no context is current.
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    if (!name)
        throw base::Error("The world cannot be drawn without an OpenGL ES 3 context.");
    // The name under which Mesa's renderer on the processor reports itself.
    software = std::string_view(name).starts_with("llvmpipe");
}

const Program& Device::Use(Shader shader, unsigned features) {
    // Compiles only for a new pair of shader and features. Entries of a map stay in place, so the
    // reference outlives later additions.
    const Program& program = programs.try_emplace({shader, features}, shader, features).first->second;
    glUseProgram(program.name);
    return program;
}

void Device::Bind(const Texture& texture) {
    GpuTexture& copy = textures[texture.Lifetime().Id()];
    glBindTexture(GL_TEXTURE_2D, copy.name);
    if (copy.version == texture.Version())
        return;
    copy.life = texture.Lifetime();
    // Noted before the check for pixels, so a texture without any is not tried again until its
    // version changes.
    copy.version = texture.Version();
    const Bitmap& pixels = texture.Pixels();
    if (pixels.rgba.empty())
        return;
    // Storage with all its levels at once: storage that has its levels added later is copied whole for that.
    if (copy.size != std::pair(pixels.width, pixels.height)) {
        // Storage made by glTexStorage2D cannot change its size, so a new name is needed. Deleting
        // the old one, which is bound, unbinds it; hence the second bind.
        copy.name = TextureName();
        copy.size = {pixels.width, pixels.height};
        glBindTexture(GL_TEXTURE_2D, copy.name);
        glTexStorage2D(GL_TEXTURE_2D, LevelsFor(pixels.width, pixels.height), GL_RGBA8, pixels.width, pixels.height);
    }
    Upload(pixels);
    texture.ReleasePixels();
    if (texture.IsPointSampled())
        SetSampling(GL_NEAREST, GL_CLAMP_TO_EDGE, GL_NEAREST);
    else
        SetSampling(GL_LINEAR_MIPMAP_LINEAR, GL_REPEAT);
}

// Each level of detail is uploaded when first asked for, and smooth normals are added later if
// only a later caller wants them. The reference holds until Sweep erases the mesh.
const GpuGeometry& Device::GeometryOf(const Mesh& mesh, bool distant, bool withSmoothNormals) {
    GpuMesh& copy = meshes[mesh.Lifetime().Id()];
    copy.life = mesh.Lifetime();
    const Geometry& source = distant ? mesh.Source().distant : mesh.Source().detailed;
    std::optional<GpuGeometry>& level = copy.levels[distant];
    if (!level)
        level = Upload(source);
    if (withSmoothNormals && !level->smoothNormals)
        Fill(GL_ARRAY_BUFFER, level->smoothNormals.emplace(), SmoothNormals(source.vertices), GL_STATIC_DRAW);
    return *level;
}

void Device::Sweep() {
    const auto isGone = [](const auto& entry) { return !entry.second.life.IsAlive(); };
    std::erase_if(meshes, isGone);
    std::erase_if(textures, isGone);
}

// Draws one triangle without any vertex inputs, so the shader has to place the corners itself.
// Depth test and blending are the caller's choice; culling is left off.
void Device::FillScreen(Shader shader) {
    Use(shader);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(noInputs);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    CountDraw(1);
}

void Device::CountDraw(std::size_t triangles) {
    ++stats.drawCalls;
    stats.triangles += static_cast<int>(triangles);
}

} // namespace engine::gl
