/*
 * Gives the members of the rating record their names in the save and prints them.
 */
#include "game/core/save/RateUsRecord.h"

#include "base/types/TypeBuilder.h"

namespace game {

void RateUsRecord::Describe(TypeBuilder<RateUsRecord>& type) {
    // LastSeenTimestamp and LastSeenCheckouts have limits under these names in SaveLimits.cpp;
    // SaveVersion has none.
    type.Field("SaveVersion", &RateUsRecord::SaveVersion)
        .Field("LastResult", &RateUsRecord::LastResult)
        .Field("LastSeenTimestamp", &RateUsRecord::LastSeenTimestamp)
        .Field("LastSeenCheckouts", &RateUsRecord::LastSeenCheckouts);
}

std::string RateUsRecord::ToString() const {
    return fmt::format("LastSeenTimestamp {}, LastResult {}, LastSeenCheckouts{}", LastSeenTimestamp,
                       base::NameOf(LastResult), LastSeenCheckouts);
}

} // namespace game
