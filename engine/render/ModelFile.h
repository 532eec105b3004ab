#pragma once

#include "base/math/Bounds.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct Vertex {
    base::Vec3 position;
    base::Vec3 normal = base::Vec3::Up;
    base::Vec2 uv;                                         ///< (0, 0) is the picture's top left corner.
    std::array<std::uint8_t, 4> color{255, 255, 255, 255}; ///< sRGB and opacity; multiplies the material.
    std::uint8_t joint = 0;                                ///< An index into ModelMesh::joints.
    std::uint8_t glow = 0;                                 ///< 255 shows the colour as it is, whatever the light.
    std::uint8_t untinted = 0;                             ///< 255 keeps the renderer's own colour off this vertex.
    std::uint8_t unused = 0;
};

/// Triangles. The front of a, b, c is the side that Cross(b - a, c - a) points to.
struct Geometry {
    std::vector<Vertex> vertices;
    std::vector<std::vector<std::uint32_t>> slots; ///< One index list for each material slot.
};

enum class Shadow : std::uint8_t {
    None,    ///< Goods and other small things.
    Sun,     ///< Buildings.
    Contact, ///< The sun's, and a soft patch on the ground beneath: furniture, boxes, people.
    /// As Contact, but the patch beneath is cast by what it is attached to: the flaps of a box.
    Attached,
};

struct ModelMesh {
    static constexpr int MaxJoints = 32;

    Geometry detailed;
    Geometry distant;                   ///< Optional, with the same slots. It also casts the shadow.
    float distantFrom = 4;              ///< Metres from the camera.
    std::vector<std::string> materials; ///< For each slot a path such as "materials/Glass"; empty for plain white.
    Shadow shadow = Shadow::Sun;
    /// Multiplies how dark a Contact mesh's patch is: more for one that casts it for the pieces attached to it.
    float contactDarkness = 1;
    /// Node indices. When there are any, each vertex is given in the space of its joint's node and moves with it, so a
    /// whole figure is one draw. The vertices of an inactive or destroyed node are not drawn.
    std::vector<int> joints;
};

/// Becomes a scene object. One without a mesh is an anchor.
struct ModelNode {
    std::string name;
    int parent = -1; ///< An earlier node; -1 for the first only.
    base::Vec3 position;
    base::Quat rotation;
    base::Vec3 scale = base::Vec3::One;
    int mesh = -1;
    bool active = true;
};

/// A node's whole local pose at a time in seconds.
struct PoseKey {
    float time = 0;
    base::Vec3 position;
    base::Quat rotation;
    base::Vec3 scale = base::Vec3::One;
};

struct ClipTrack {
    int node = 0;
    std::vector<PoseKey> keys; ///< At least one, by rising time; blended linearly.
};

struct Clip {
    std::string name;
    float length = 1; ///< Seconds.
    bool loops = false;
    std::vector<ClipTrack> tracks;
};

/// A baked model, as kept in a ".model" file. The first node stands for the object that the model is put on: its name
/// and pose are not used.
struct ModelFile {
    /// Throws FormatError, also for any index that points nowhere.
    static ModelFile Read(std::string_view bytes);
    std::string Write() const;

    std::vector<ModelNode> nodes;
    std::vector<ModelMesh> meshes;
    std::vector<Clip> clips;
};

} // namespace engine
