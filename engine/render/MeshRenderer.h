#pragma once

#include "base/Clock.h"
#include "engine/render/ActiveList.h"
#include "engine/render/Mesh.h"

namespace engine {

/// Shows a mesh at its object. It does no work from frame to frame.
class MeshRenderer : public ActiveList<MeshRenderer> {
public:
    static void Describe(base::TypeBuilder<MeshRenderer>& type);

    /// May be none.
    const std::shared_ptr<const Mesh>& GetMesh() const { return mesh; }
    /// Takes the mesh's own materials too. A jointed mesh needs an object for each of its joints.
    void SetMesh(std::shared_ptr<const Mesh> value, std::vector<Ref<SceneObject>> jointObjects = {});
    const std::vector<Ref<SceneObject>>& Joints() const { return joints; }

    /// One for each slot. A slot that has none is drawn with the mesh's own.
    const MaterialList& Materials() const { return materials; }
    void SetMaterials(MaterialList value) { materials = std::move(value); }
    void SetMaterial(int slot, std::shared_ptr<Material> material) { materials.at(slot) = std::move(material); }
    void SetAllMaterials(const std::shared_ptr<Material>& material) { std::ranges::fill(materials, material); }
    const Material& MaterialOf(int slot) const;

    /// Multiplies the materials' colours, for this object alone.
    Color Tint() const { return tint; }
    void SetTint(Color value) { tint = value; }
    /// Takes the place of the first slot's texture, for this object alone. May be none.
    const std::shared_ptr<Texture>& MainTexture() const { return texture; }
    void SetMainTexture(std::shared_ptr<Texture> value) { texture = std::move(value); }

    /// Empty without a mesh.
    const Bounds& WorldBounds() const;
    /// It is jointed, or has moved, after its bounds were first asked for, within the last SettleFrames frames.
    bool IsMover() const { return !joints.empty() || base::Clock::Frame() - movedIn < SettleFrames; }
    /// The same while no renderer is enabled or disabled, given a mesh, or moved while it stood still, so that what
    /// was read of those that stand still can be kept until it changes.
    static std::shared_ptr<const void> StillStamp();

    /// Frames without moving after which a mover counts as standing still again: a box that has come to rest, say.
    /// Each time one that stood still moves, the still ones are read again, so it is long enough that what is pushed
    /// about again and again stays a mover.
    static constexpr std::int64_t SettleFrames = 60;

    void OnEnabled() override;
    void OnDisabled() override;
    void OnMoved() override;

private:
    std::shared_ptr<const Mesh> mesh;
    MaterialList materials;
    std::vector<Ref<SceneObject>> joints;
    std::shared_ptr<Texture> texture;
    Color tint;
    mutable Bounds bounds;
    mutable bool boundsKnown = false;
    std::int64_t movedIn = -SettleFrames; ///< The frame.
};

/// Around every active mesh on the object and below it.
Bounds VisibleBounds(const SceneObject& object);

} // namespace engine
