/*
 * Builds small models in memory, so that tests can draw known shapes without reading files.
 */
#pragma once

#include "engine/render/Model.h"

namespace test {

/// A white box of one slot around the origin.
inline engine::ModelMesh BoxMesh(base::Vec3 size, std::string material = "") {
    using base::Vec3;
    engine::ModelMesh mesh{.materials = {std::move(material)}};
    auto& [vertices, indices] = mesh.detailed;
    indices.resize(1);
    const Vec3 axes[] = {Vec3::Right, Vec3::Up, Vec3::Forward};
    for (int face = 0; face < 6; ++face) {
        const float side = face < 3 ? 1 : -1;
        // Flipping across together with the normal keeps the winding of opposite faces alike as
        // seen from outside. Each face has four vertices of its own, because normals and texture
        // coordinates differ between faces.
        const Vec3 normal = axes[face % 3] * side, across = axes[(face + 1) % 3] * side, along = axes[(face + 2) % 3];
        for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3})
            indices[0].push_back(face * 4 + corner);
        for (const Vec3 corner : {-across - along, across - along, across + along, along - across})
            vertices.push_back({(normal + corner) * size / 2, normal, {0.5f + corner.x / 2, 0.5f - corner.y / 2}});
    }
    return mesh;
}

/// One jointed cube on the node "Arm", which holds the anchor "Hand". "Head" moves only in "Nod".
inline engine::ModelFile FigureModel() {
    engine::ModelFile model;
    // Parents, joints and clips refer to nodes by their place in this list: 1 is the arm and 3 the
    // head. Reordering the nodes means changing those numbers too.
    model.nodes = {{.mesh = 0}, {"Arm", 0}, {"Hand", 1, {0, 0, 1}}, {"Head", 0, {0, 2, 0}}};
    model.meshes = {BoxMesh(base::Vec3::One)};
    model.meshes[0].joints = {1};
    model.clips = {{"Walk", 1, true, {{1, {{0, {0, 0, 0}}, {0.5f, {1, 0, 0}}, {1, {0, 0, 0}}}}}},
                   {"Idle", 1, true, {{1, {{0, {0, -1, 0}}}}}},
                   {"Nod", 0.5f, false, {{3, {{0, {0, 2, 0}}, {0.5f, {0, 3, 0}}}}}}};
    return model;
}

} // namespace test
