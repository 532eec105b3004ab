#pragma once

#include "engine/render/ModelFile.h"
#include "tools/bake/baking/pictures/Atlas.h"

namespace bake {

/// Builds a `model` statement: its nodes, meshes, shading and clips. The language is described in docs/art.md.
engine::ModelFile Sculpt(const Command& model, const std::vector<Atlas>& atlases);

} // namespace bake
