#include "game/store/tools/GhostToolMaterialsSetter.h"

namespace game {

void GhostToolMaterialsSetter::Describe(TypeBuilder<GhostToolMaterialsSetter>& type) {
    type.Field("ghostMaterial", &GhostToolMaterialsSetter::ghostMaterial);
}

void GhostToolMaterialsSetter::OnCreated() {
    for (const auto& renderer : Object().GetAllInChildren<engine::MeshRenderer>(true))
        originalMaterials.emplace_back(renderer->Object().Add<MaterialSaver>())->Init(renderer);
}

void GhostToolMaterialsSetter::SetGhostMaterials() {
    for (const auto& saver : originalMaterials)
        saver->SetNewMaterial(ghostMaterial);
}

void GhostToolMaterialsSetter::RestoreOriginalMaterials() {
    for (const auto& saver : originalMaterials)
        saver->RestoreOriginal();
}

} // namespace game
