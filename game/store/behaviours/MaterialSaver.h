/*
 * Swaps all materials of one renderer and puts the stored ones back; until Init has supplied a
 * renderer, both calls do nothing.
 */
#pragma once

#include "engine/render/MeshRenderer.h"
#include "game/core/Vocabulary.h"

namespace game {

/// Remembers a mesh's materials while it wears another.
class MaterialSaver : public Component {
public:
    // Call this while the mesh wears its own materials: the list taken here is what
    // RestoreOriginal sets, however many swaps come between.
    void Init(Ref<engine::MeshRenderer> renderer) {
        rend = renderer;
        storedMaterial = renderer->Materials();
    }

    void SetNewMaterial(const std::shared_ptr<engine::Material>& material) {
        if (rend)
            rend->SetAllMaterials(material);
    }

    void RestoreOriginal() {
        if (rend)
            rend->SetMaterials(storedMaterial);
    }

private:
    Ref<engine::MeshRenderer> rend;
    engine::MaterialList storedMaterial;
};

} // namespace game
