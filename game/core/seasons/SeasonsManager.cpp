/*
 * At the start, looks up today's season once and activates the first controller with the same
 * seasonType; any further match is left alone.
 */
#include "game/core/seasons/SeasonsManager.h"

#include "base/types/TypeBuilder.h"

namespace game {

void SeasonsManager::Describe(TypeBuilder<SeasonsManager>& type) {
    type.Field("seasonsData", &SeasonsManager::seasonsData)
        .Field("seasonControllers", &SeasonsManager::seasonControllers);
}

void SeasonsManager::PrepareSeasons() {
    // Set before the search, so it is true even when no season is active or no controller matches.
    isInitialized = true;
    const Season* season = seasonsData->GetActiveSeason();
    for (const Ref<SeasonController>& controller : seasonControllers) {
        if (season && controller->seasonType == season->seasonType)
            return controller->Activate();
    }
}

} // namespace game
