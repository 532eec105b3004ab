#pragma once

#include "game/core/Vocabulary.h"

namespace game {

/// Times of day are seconds since midnight on the store's clock.
struct GiftBoxRecord {
    static void Describe(TypeBuilder<GiftBoxRecord>& type);
    std::string ToString() const;

    int SaveVersion = 0;
    int TotalCheckoutsToTrigger = 0; ///< The first gift comes with this checkout.
    int SpawnDay = 0;
    float SpawnTimeOfDay = 0;
    int NextSpawnDay = 0;
    float NextSpawnTimeOfDay = 0;
    float TimeLeftToClaim = 0;
    int TotalGiftBoxesSpawned = 0;
};

} // namespace game
