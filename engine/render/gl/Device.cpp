#include "engine/render/gl/Device.h"

namespace engine::gl {
namespace {

GpuGeometry Upload(const Geometry& geometry) {
    GpuGeometry uploaded;
    std::vector<std::uint32_t> indices;
    for (const auto& slot : geometry.slots) {
        uploaded.slots.push_back({indices.size(), slot.size()});
        indices.insert(indices.end(), slot.begin(), slot.end());
    }
    Fill(GL_ARRAY_BUFFER, uploaded.vertices, geometry.vertices, GL_STATIC_DRAW);
    Fill(GL_ELEMENT_ARRAY_BUFFER, uploaded.indices, indices, GL_STATIC_DRAW);
    return uploaded;
}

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

/// Premultiplied, so that clear pixels do not darken their neighbours when filtered.
void Upload(const Bitmap& bitmap) {
    std::vector<std::uint8_t> rgba = bitmap.rgba;
    for (std::uint8_t* pixel = rgba.data(); pixel != rgba.data() + rgba.size(); pixel += 4) {
        for (int channel = 0; pixel[3] < 255 && channel < 3; ++channel)
            pixel[channel] = pixel[channel] * pixel[3] / 255;
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glGenerateMipmap(GL_TEXTURE_2D);
}

} // namespace

Device::Device() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    if (!name)
        throw base::Error("The world cannot be drawn without an OpenGL ES 3 context.");
    software = std::string_view(name).starts_with("llvmpipe");
}

const Program& Device::Use(Shader shader, unsigned features) {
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
    Upload(texture.Pixels());
    texture.ReleasePixels();
    if (texture.IsPointSampled())
        SetSampling(GL_NEAREST, GL_CLAMP_TO_EDGE, GL_NEAREST);
    else
        SetSampling(GL_LINEAR_MIPMAP_LINEAR, GL_REPEAT);
    copy.version = texture.Version();
}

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
