/*
 * Ties a shared mesh to a scene object, with its own materials and joints, and works out its box
 * in the world only when asked. The box is kept for an active renderer without joints until it
 * moves. Changes to what stands still drop a stamp shared by all renderers, and the next call of
 * StillStamp makes a new one.
 */
#include "engine/render/MeshRenderer.h"

#include "base/types/TypeBuilder.h"

namespace engine {
namespace {

// A new one is made when first asked for after a change; whoever keeps the old one holds it, so the two never match.
base::ProcessState<std::shared_ptr<const int>> stillStamp;

void ChangeStillStamp() {
    stillStamp->reset();
}

} // namespace

void MeshRenderer::Describe(base::TypeBuilder<MeshRenderer>& type) {
    type.Field("materials", &MeshRenderer::materials)
        .Field("tint", &MeshRenderer::tint)
        .Field("texture", &MeshRenderer::texture);
}

void MeshRenderer::SetMesh(std::shared_ptr<const Mesh> value, std::vector<Ref<SceneObject>> jointObjects) {
    // Checked before anything is changed, so a refused mesh leaves the renderer as it was.
    if (value && jointObjects.size() != value->Source().joints.size())
        throw base::ArgumentError("A mesh needs one object for each of its joints.");
    mesh = std::move(value);
    materials = mesh ? mesh->DefaultMaterials() : MaterialList();
    joints = std::move(jointObjects);
    // Counts as standing still from the start: even in frame 0 the difference is 60, which is not
    // below SettleFrames.
    movedIn = -SettleFrames;
    boundsKnown = false;
    ChangeStillStamp();
}

const Material& MeshRenderer::MaterialOf(int slot) const {
    // Needs a mesh. A slot beyond the list and an empty entry both fall back on the mesh's
    // material; at() throws if the mesh has no such slot either.
    return slot < std::ssize(materials) && materials[slot] ? *materials[slot] : *mesh->DefaultMaterials().at(slot);
}

const Bounds& MeshRenderer::WorldBounds() const {
    if (boundsKnown && IsActive())
        return bounds;
    bounds = {};
    if (mesh && joints.empty())
        bounds = mesh->LocalBounds().Transformed(Object().World());
    for (int index = 0; index < std::ssize(joints); ++index) {
        // A joint whose object is gone adds nothing to the box.
        if (joints[index])
            bounds.Include(mesh->JointBounds(index).Transformed(joints[index]->World()));
    }
    // Joints move without telling this object.
    boundsKnown = mesh && joints.empty();
    return bounds;
}

std::shared_ptr<const void> MeshRenderer::StillStamp() {
    if (!*stillStamp)
        *stillStamp = std::make_shared<const int>();
    return *stillStamp;
}

void MeshRenderer::OnEnabled() {
    ActiveList::OnEnabled();
    boundsKnown = false;
    ChangeStillStamp();
}

void MeshRenderer::OnDisabled() {
    ActiveList::OnDisabled();
    ChangeStillStamp();
}

void MeshRenderer::OnMoved() {
    // Asked before movedIn changes, as the answer depends on it.
    const bool wasMover = IsMover();
    if (!wasMover)
        ChangeStillStamp();
    // A move before anyone has asked for the bounds, as when an object is being placed, does not
    // make it a mover. One in frame 100 after that does, through frame 159.
    if (std::exchange(boundsKnown, false) || wasMover)
        movedIn = base::Clock::Frame();
}

Bounds VisibleBounds(const SceneObject& object) {
    Bounds bounds;
    for (const auto& renderer : object.GetAllInChildren<MeshRenderer>()) {
        if (renderer->IsEnabled())
            bounds.Include(renderer->WorldBounds());
    }
    return bounds;
}

} // namespace engine
