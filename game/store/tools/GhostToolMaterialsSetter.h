#pragma once

#include "game/store/behaviours/MaterialSaver.h"

namespace game {

/// Makes the meshes on and below its object look like a ghost of themselves, and back.
class GhostToolMaterialsSetter : public Component {
public:
    static void Describe(TypeBuilder<GhostToolMaterialsSetter>& type);

    void SetGhostMaterials();
    void RestoreOriginalMaterials();

private:
    void OnCreated() override;

    std::shared_ptr<engine::Material> ghostMaterial;
    std::vector<Ref<MaterialSaver>> originalMaterials;
};

} // namespace game
