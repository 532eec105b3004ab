#pragma once

#include "tools/bake/baking/Oven.h"
#include "tools/bake/baking/script/Script.h"

namespace bake {

/// The cross-promotion creatives: each `animation` statement once for each app of the list, as
/// `crosspromo/creatives/<app>_<name>.gif` or `.mp4`.
///
/// The list is a JSON array of apps, each with an `id` whose last part names its files, a `name`, a `colour` (#rrggbb)
/// and a one-line `pitch`. The animation sees them as $app, $title, $initial, colour and $pitch, with `t` running from
/// 0 to just below 1 over the loop and `frame` counting its pictures.
std::vector<Recipe> PromoRecipes(const Script& script, const std::filesystem::path& appList);

} // namespace bake
