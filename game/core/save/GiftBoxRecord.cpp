/*
 * Gives each member of the gift box record its name in the save, and prints the record as one line
 * of text.
 */
#include "game/core/save/GiftBoxRecord.h"

#include "base/types/TypeBuilder.h"

namespace game {

void GiftBoxRecord::Describe(TypeBuilder<GiftBoxRecord>& type) {
    // SaveLimits.cpp finds limits by these names, so a SpawnDay of -4 reads as 0. Changing a name
    // would lose its limit as well as the value in older saves.
    type.Field("SaveVersion", &GiftBoxRecord::SaveVersion)
        .Field("TotalCheckoutsToTrigger", &GiftBoxRecord::TotalCheckoutsToTrigger)
        .Field("SpawnDay", &GiftBoxRecord::SpawnDay)
        .Field("SpawnTimeOfDay", &GiftBoxRecord::SpawnTimeOfDay)
        .Field("NextSpawnDay", &GiftBoxRecord::NextSpawnDay)
        .Field("NextSpawnTimeOfDay", &GiftBoxRecord::NextSpawnTimeOfDay)
        .Field("TimeLeftToClaim", &GiftBoxRecord::TimeLeftToClaim)
        .Field("TotalGiftBoxesSpawned", &GiftBoxRecord::TotalGiftBoxesSpawned);
}

std::string GiftBoxRecord::ToString() const {
    // SaveVersion is left out of the text.
    return fmt::format("TotalCheckoutsToTrigger {}, SpawnDay {}, SpawnTimeOfDay {}, NextSpawnDay {}, "
                       "NextSpawnTimeOfDay {}, TimeLeftToClaim {}, TotalGiftBoxesSpawned {}",
                       TotalCheckoutsToTrigger, SpawnDay, ToText(SpawnTimeOfDay), NextSpawnDay,
                       ToText(NextSpawnTimeOfDay), ToText(TimeLeftToClaim), TotalGiftBoxesSpawned);
}

} // namespace game
