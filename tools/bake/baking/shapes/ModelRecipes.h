#pragma once

#include "tools/bake/baking/pictures/Atlas.h"

namespace bake {

/// `models/<name>.model` for every `model` statement.
std::vector<Recipe> ModelRecipes(const Script& script, const std::vector<Atlas>& atlases);

} // namespace bake
