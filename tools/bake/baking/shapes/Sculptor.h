#pragma once

#include "engine/render/ModelFile.h"
#include "tools/bake/baking/pictures/Atlas.h"

namespace bake {

/// Builds a `model` statement: its nodes, meshes, shading and clips. The language is described in docs/art.md.
engine::ModelFile Sculpt(const Command& model, const std::vector<Atlas>& atlases);

/// The names of the atlas pictures that a `model` statement puts on its solids, found without building it.
std::set<std::string> PicturesOf(const Command& model);

} // namespace bake
