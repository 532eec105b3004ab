#pragma once

#include "tools/bake/baking/Oven.h"
#include "tools/bake/baking/Statement.h"

namespace bake {

/// `sounds/<name>.wav` for every `cue` statement and `music/<name>.ogg` for every `song`.
std::vector<Recipe> SoundRecipes(const std::vector<Statement>& sources, const std::filesystem::path& soundFont);

} // namespace bake
