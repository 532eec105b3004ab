/*
 * Turns a seed into a localized name by wrapping the seed into a range of numbered keys.
 */
#include "game/store/workers/NPCNameGenerator.h"

#include "base/types/TypeBuilder.h"
#include "game/ui/Wording.h"

namespace game {

void NPCLocalizedNameGeneratorFromRange::Describe(TypeBuilder<NPCLocalizedNameGeneratorFromRange>& type) {
    type.Base<NPCNameGenerator>()
        .Field("keyPrefix", &NPCLocalizedNameGeneratorFromRange::keyPrefix)
        .Field("minMaxInclusive", &NPCLocalizedNameGeneratorFromRange::minMaxInclusive);
}

std::string NPCLocalizedNameGeneratorFromRange::Generate(int seed) const {
    const int first = int(minMaxInclusive.x);
    // Both ends count: 1 to 5 gives 5 entries, so seed 7 yields 1 + 7 % 5 = 3.
    const int count = int(minMaxInclusive.y) - first + 1;
    return Localized(keyPrefix + std::to_string(first + seed % count));
}

} // namespace game
