#pragma once

#include "game/core/Singleton.h"
#include "game/core/seasons/SeasonController.h"
#include "game/core/seasons/SeasonsData.h"

namespace game {

/// Dresses the scene for today's season, once, when the game starts.
class SeasonsManager : public Singleton<SeasonsManager> {
public:
    static void Describe(TypeBuilder<SeasonsManager>& type);

    bool IsInitialized() const { return isInitialized; }
    /// By the date now, not that of the start.
    bool IsSeasonActive(SeasonType type) const { return seasonsData->IsSeasonActive(type); }
    /// Whatever the date. May be null.
    const Season* GetSeason(SeasonType type) const { return seasonsData->GetSeason(type); }

private:
    void OnStarted() override { PrepareSeasons(); }
    void PrepareSeasons();

    std::shared_ptr<SeasonsData> seasonsData;
    std::vector<Ref<SeasonController>> seasonControllers;
    bool isInitialized = false;
};

} // namespace game
