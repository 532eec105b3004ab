#pragma once

#include "engine/render/Material.h"
#include "engine/render/ModelFile.h"

namespace engine {

/// A model's mesh, ready to draw and shared by every object that shows it.
class Mesh : public base::Tracked {
public:
    /// Loads the materials that it names.
    explicit Mesh(ModelMesh source);

    const ModelMesh& Source() const { return source; }
    const MaterialList& DefaultMaterials() const { return materials; }
    bool HasDistant() const { return !source.distant.vertices.empty(); }
    int SlotCount() const { return static_cast<int>(slotBounds.size()); }

    const Bounds& LocalBounds() const { return bounds; }
    /// Of the triangles of one slot.
    const Bounds& SlotBounds(int slot) const { return slotBounds[slot]; }
    /// Of the vertices of one joint, in its own space.
    const Bounds& JointBounds(int joint) const { return jointBounds[joint]; }
    /// The corners of a slot's large triangles, which are worth hiding other things behind.
    const std::vector<Vec3>& Occluders(int slot) const { return occluders[slot]; }

private:
    ModelMesh source;
    MaterialList materials;
    Bounds bounds;
    std::vector<Bounds> slotBounds;
    std::vector<Bounds> jointBounds;
    std::vector<std::vector<Vec3>> occluders;
};

} // namespace engine
