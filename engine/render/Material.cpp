/*
 * Describes a material's fields for the type builder and keeps one plain material for the whole
 * process, which stands in where a mesh names none.
 */
#include "engine/render/Material.h"

#include "base/ProcessState.h"
#include "base/types/TypeBuilder.h"

namespace engine {
namespace {

struct PlainMaterial {
    std::shared_ptr<Material> material = std::make_shared<Material>();
};
base::ProcessState<PlainMaterial> plain;

} // namespace

void Material::Describe(base::TypeBuilder<Material>& type) {
    type.Field("color", &Material::color)
        .Field("texture", &Material::texture)
        .Field("tiling", &Material::tiling)
        .Field("glow", &Material::glow)
        .Field("gloss", &Material::gloss)
        .Field("translucent", &Material::translucent)
        .Field("twoSided", &Material::twoSided);
}

// The material behind the pointer can be changed, and a change would show on each mesh slot that
// fell back on it.
const std::shared_ptr<Material>& Material::Plain() {
    return plain->material;
}

} // namespace engine
