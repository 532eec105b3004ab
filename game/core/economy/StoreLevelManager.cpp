/*
 * Turns experience into store levels, pays for each level gained and records what the player has
 * been shown. InitData must run first: it swaps the default record for the saved one, and until
 * then Store writes nothing. AddExp is the main path: it spends experience on levels, saves, pays
 * through GameManager, and refreshes the shop and the level display.
 */
#include "game/core/economy/StoreLevelManager.h"

#include "game/core/catalogue/ProductManager.h"
#include "game/core/flow/GameManager.h"
#include "game/core/flow/Hub.h"
#include "game/core/save/DataSaver.h"
#include "game/store/services/StoreServicesManager.h"
#include "game/ui/computer/ShopScreen.h"

namespace game {
namespace {

// Row -1 gives row 0, and row 9 of a 4-row table gives row 3. An empty table throws from at(),
// because size() - 1 wraps to a huge number and the clamp lets the row through.
template <class Row>
const Row& RowOrLast(const std::vector<Row>& table, int row) {
    return table.at(std::min<std::size_t>(std::max(row, 0), table.size() - 1));
}

} // namespace

void StoreLevelUpRewards::Describe(TypeBuilder<StoreLevelUpRewards>& type) {
    type.Field("Sc", &StoreLevelUpRewards::Sc).Field("Hc", &StoreLevelUpRewards::Hc);
}

void StoreLevelManager::Describe(TypeBuilder<StoreLevelManager>& type) {
    type.Field("legacyCheckoutsForLevel", &StoreLevelManager::legacyCheckoutsForLevel);
    type.Field("nextLevelRequiredExp", &StoreLevelManager::nextLevelRequiredExp);
    type.Field("levelUpRewards", &StoreLevelManager::levelUpRewards);
    type.Method("DebugIncreaseLevel", &StoreLevelManager::DebugIncreaseLevel);
}

void StoreLevelManager::InitData() {
    const Ref<DataSaver> saver = DataSaver::Instance();
    storeLevelRecord = saver->LoadStoreLevelData();
    // Set before the Store below, which would otherwise skip the write.
    initialized = true;
    if (storeLevelRecord->SaveVersion >= SaveVersion)
        return;

    *storeLevelRecord = {.SaveVersion = SaveVersion};
    // Only a save with checkouts takes over its old level; without them the fresh record stands.
    if (const int checkouts = saver->GetCheckouts(); checkouts > 0) {
        storeLevelRecord->Level = saver->GetLegacyStoreLevel();
        const int required = CalculateNextLevelRequiredCheckouts(storeLevelRecord->Level);
        storeLevelRecord->Exp = std::clamp(checkouts - required, 0, required);
    }
    Store(false);
}

// Past the table the last step repeats: with rows 10, 30 and 60, level 4 gives 60 + 30 * 2 = 120.
// The table needs at least two rows.
int StoreLevelManager::CalculateNextLevelRequiredCheckouts(int level) const {
    const int last = static_cast<int>(legacyCheckoutsForLevel.size()) - 1;
    const int lastStep = legacyCheckoutsForLevel.at(last) - legacyCheckoutsForLevel.at(last - 1);
    return RowOrLast(legacyCheckoutsForLevel, level) + lastStep * std::max(level - last, 0);
}

// At least 1, or a zero in the table would keep the loop in AddExp from ending and make the
// progress divide by zero.
int StoreLevelManager::CalculateNextLevelRequiredExp(int level) const {
    return std::max(RowOrLast(nextLevelRequiredExp, level), 1);
}

float StoreLevelManager::GetStoreLevelNormalizedProgress() const {
    return static_cast<float>(storeLevelRecord->Exp) /
           static_cast<float>(CalculateNextLevelRequiredExp(GetStoreLevel()));
}

void StoreLevelManager::AddExp(int amount) {
    // A new level and its rewards are one write.
    const DataSaver::Transaction transaction;
    StoreLevelRecord& record = *storeLevelRecord;
    const int oldLevel = record.Level;
    // Each level costs its own price, since Level rises only after the subtraction. With prices 5
    // and 8, level 0 and 4 points, adding 10 gives 14, then 9 at level 1, then 1 at level 2, where
    // the loop stops.
    for (record.Exp += amount; record.Exp >= CalculateNextLevelRequiredExp(record.Level); ++record.Level)
        record.Exp -= CalculateNextLevelRequiredExp(record.Level);
    Store(record.Level > oldLevel);

    if (record.Level > oldLevel) {
        // A jump over several levels pays for every one of them.
        for (int level = oldLevel + 1; level <= record.Level; ++level)
            GrantLevelUpRewards(level);
        GameManager::Instance()->HandleLevelUp(record.Level);
        Hub().shopScreen->RefreshLicenses(ProductManager::Instance()->LicensedProducts());
        Hub().shopScreen->RefreshServices(StoreServicesManager::Instance()->Services());
    }
    Hub().UpdateStoreLevel(record.Level + 1, GetStoreLevelNormalizedProgress());
}

int StoreLevelManager::GetLevelUpScReward(int row) const {
    return RowOrLast(levelUpRewards, row).Sc;
}

int StoreLevelManager::GetLevelUpHcReward(int row) const {
    return RowOrLast(levelUpRewards, row).Hc;
}

void StoreLevelManager::GrantLevelUpRewards(int newLevel) {
    GameManager::Instance()->IncreaseDollars(static_cast<float>(GetLevelUpScReward(newLevel - 1)));
    GameManager::Instance()->IncreasePremium(GetLevelUpHcReward(newLevel - 1));
}

void StoreLevelManager::SetLastUnlockedLicense(const ProductLicenseData& license) {
    Mark(&StoreLevelRecord::LastUnlockedLicense, license.LicenseId());
}

void StoreLevelManager::Mark(int StoreLevelRecord::*marker, int value) {
    *storeLevelRecord.*marker = value;
    Store(false);
}

void StoreLevelManager::Store(bool force) {
    if (initialized)
        DataSaver::Instance()->SaveStoreLevelData(storeLevelRecord, force);
}

void StoreLevelManager::DebugIncreaseLevel() {
    storeLevelRecord->Exp = 0;
    GameManager::Instance()->HandleLevelUp(++storeLevelRecord->Level);
    Store(true);
}

// Keeps the level and experience, while the markers go back to their defaults. The values are
// positional, so the record's first three fields must stay in this order.
void StoreLevelManager::DebugResetNotificationsLevel() {
    *storeLevelRecord = {SaveVersion, storeLevelRecord->Level, storeLevelRecord->Exp};
    Store(true);
}

} // namespace game
