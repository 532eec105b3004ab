#pragma once

#include "engine/render/ModelFile.h"
#include "tools/bake/baking/script/Script.h"

namespace bake {

/// A `clip` statement. Its `turn` and `move` lines give evenly spaced offsets from a node's rest pose, and the
/// motion curves smoothly through them.
engine::Clip ReadClip(const Command& command, const engine::ModelFile& model);
/// Makes each clip hold at rest the nodes that only other clips move, so that no pose is left over from a change.
void HoldUnkeyedNodes(engine::ModelFile& model);

} // namespace bake
