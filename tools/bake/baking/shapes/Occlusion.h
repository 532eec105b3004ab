#pragma once

#include "engine/render/ModelFile.h"

namespace bake {

/// Darkens each vertex by how much of its sky the model and the floor hide within `reach` metres.
void ShadeCreases(engine::ModelFile& model, float reach);

} // namespace bake
