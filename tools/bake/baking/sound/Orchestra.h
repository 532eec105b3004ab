#pragma once

#include "tools/bake/baking/sound/Samples.h"
#include "tools/bake/baking/sound/Score.h"

namespace bake {

/// Plays the score on the sound font, in stereo, and lets it ring on for a few seconds after its end.
Samples Perform(const Score& score, const std::filesystem::path& soundFont);

} // namespace bake
