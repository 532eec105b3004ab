#pragma once

#include "game/core/Singleton.h"
#include "game/core/save/SaveRecords.h"

namespace game {

class ProductLicenseData;

/// What reaching a level pays.
struct StoreLevelUpRewards {
    static void Describe(TypeBuilder<StoreLevelUpRewards>& type);

    int Sc = 0; ///< Dollars.
    int Hc = 0; ///< Premium currency.
};

/// The store's level and experience, and what the player has seen of what they unlock. Levels count from 0 and are
/// shown from 1. The last row of each table holds for every level beyond it.
class StoreLevelManager : public Singleton<StoreLevelManager> {
public:
    static constexpr int SaveVersion = 2;
    static void Describe(TypeBuilder<StoreLevelManager>& type);

    void InitData();
    /// Everything reads 0 until then.
    bool IsInitialized() const { return initialized; }

    int GetStoreLevel() const { return storeLevelRecord->Level; }
    float GetStoreLevelNormalizedProgress() const;
    int CalculateNextLevelRequiredExp(int level) const;
    void AddExp(int amount);

    /// Row i is paid for reaching level i + 1.
    int GetLevelUpScReward(int row) const;
    int GetLevelUpHcReward(int row) const;
    /// Pays the current level's rewards once more.
    void GrantLevelUpExtraRewards() { GrantLevelUpRewards(GetStoreLevel()); }

    int GetLicensesSeenAtLevel() const { return storeLevelRecord->LicensesSeenAtLevel; }
    int GetServicesSeenAtLevel() const { return storeLevelRecord->ServicesSeenAtLevel; }
    int GetExpansionsSeenAtLevel() const { return storeLevelRecord->ExpansionsSeenAtLevel; }
    int GetLastSeenLicense() const { return storeLevelRecord->LastSeenLicense; }
    int GetLastUnlockedLicense() const { return storeLevelRecord->LastUnlockedLicense; }
    void SetLicensesSeenAtLevel(int level) { Mark(&StoreLevelRecord::LicensesSeenAtLevel, level); }
    void SetServicesSeenAtLevel(int level) { Mark(&StoreLevelRecord::ServicesSeenAtLevel, level); }
    void SetExpansionsSeenAtLevel(int level) { Mark(&StoreLevelRecord::ExpansionsSeenAtLevel, level); }
    void SetLastSeenLicense(int id) { Mark(&StoreLevelRecord::LastSeenLicense, id); }
    void SetLastUnlockedLicense(const ProductLicenseData& license);

    /// Pays nothing.
    void DebugIncreaseLevel();
    void DebugResetNotificationsLevel();

private:
    int CalculateNextLevelRequiredCheckouts(int level) const;
    void GrantLevelUpRewards(int newLevel);
    void Mark(int StoreLevelRecord::*marker, int value);
    void Store(bool force);

    std::vector<int> legacyCheckoutsForLevel;
    std::vector<int> nextLevelRequiredExp;
    std::vector<StoreLevelUpRewards> levelUpRewards;

    std::shared_ptr<StoreLevelRecord> storeLevelRecord = std::make_shared<StoreLevelRecord>();
    bool initialized = false;
};

} // namespace game
