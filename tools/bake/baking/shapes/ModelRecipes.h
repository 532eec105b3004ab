#pragma once

#include "tools/bake/baking/pictures/Atlas.h"

namespace bake {

/// `models/<name>.model` for every `model` statement.
std::vector<Recipe> ModelRecipes(const Script& script, const std::vector<Atlas>& atlases);

/// `_Sprites/<portrait>.png` for every model with a `portrait` option, taken by the game's own renderer. Bake these on
/// the main thread, once the models and textures are where `engine::Resources` finds them.
std::vector<Recipe> PortraitRecipes(const Script& script, const std::vector<Atlas>& atlases,
                                    const std::vector<Wording>& languages);

} // namespace bake
