#pragma once

#include "tools/bake/baking/Oven.h"

namespace bake {

/// Every SVG drawing in `folder` (below the assets) becomes a PNG of its own size in `output` (below the results),
/// with the same name. The promotions' banners and pictures are made this way, since phones download them as PNG.
std::vector<Recipe> SvgRecipes(const std::filesystem::path& assets, const std::string& folder,
                               const std::string& output);

} // namespace bake
