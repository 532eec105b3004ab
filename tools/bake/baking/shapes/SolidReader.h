#pragma once

#include "tools/bake/baking/script/Script.h"
#include "tools/bake/baking/shapes/Solids.h"

namespace bake {

/// The solid of a `box`, `quad`, `cylinder`, `ball`, `lathe`, `prism` or `tube` line, in its own space.
/// A coarse one, for seeing from afar, has no bevels, no cells and fewer sides.
Solid ReadSolid(const Command& command, float cell, bool coarse);

} // namespace bake
