/*
 * Tells the type system what the records of the save look like. Each Describe ties members to
 * their names in the save, and RegisterSaveRecords makes the types known by name. The walk in
 * SaveLimits.cpp goes by these descriptions, so it does not reach a member that is left out. The
 * names are matched as text: changing one cuts the member off from older saves and from its limit.
 */
#include "game/core/save/SaveRecords.h"

#include "base/types/TypeBuilder.h"

namespace game {

void SaveInfoRecord::Describe(TypeBuilder<SaveInfoRecord>& type) {
    type.Field("SaveTime", &SaveInfoRecord::SaveTime);
    type.Field("UserId", &SaveInfoRecord::UserId);
}

void SettingsRecord::Describe(TypeBuilder<SettingsRecord>& type) {
    type.Field("MusicOff", &SettingsRecord::MusicOff);
    type.Field("SfxOff", &SettingsRecord::SfxOff);
    type.Field("DoubleJoystick", &SettingsRecord::DoubleJoystick);
    type.Field("LowerResolution", &SettingsRecord::LowerResolution);
    type.Field("RotationSensitivity", &SettingsRecord::RotationSensitivity);
}

void IncomeBonusRecord::Describe(TypeBuilder<IncomeBonusRecord>& type) {
    type.Field("BonusEndDate", &IncomeBonusRecord::BonusEndDate);
    type.Field("BonusPercentage", &IncomeBonusRecord::BonusPercentage);
}

void DateTimeRecord::Describe(TypeBuilder<DateTimeRecord>& type) {
    // HandleQuestsDataUpdate reads this from an old save and carries it over into a
    // NewQuestsTimeRecord of category 0.
    type.Field("ticks", &DateTimeRecord::ticks);
}

void NewQuestsTimeRecord::Describe(TypeBuilder<NewQuestsTimeRecord>& type) {
    type.Field("questsCategoryId", &NewQuestsTimeRecord::questsCategoryId);
    // Has a limit row of its own, with the same ends as the one for ticks.
    type.Field("newQuestsTimeTicks", &NewQuestsTimeRecord::newQuestsTimeTicks);
}

void QuestRecord::Describe(TypeBuilder<QuestRecord>& type) {
    type.Field("id", &QuestRecord::id);
    type.Field("questsCategoryId", &QuestRecord::questsCategoryId);
    // A float without a limit row, so it stays as it was saved.
    type.Field("completedTargetsAmount", &QuestRecord::completedTargetsAmount);
    type.Field("isRewardObtained", &QuestRecord::isRewardObtained);
}

void FurnitureRecord::Describe(TypeBuilder<FurnitureRecord>& type) {
    // RemoveShelf renumbers this, so it identifies a cupboard only until the next removal.
    type.Field("FurnitureIndex", &FurnitureRecord::FurnitureIndex);
    type.Field("FurnitureTypeId", &FurnitureRecord::FurnitureTypeId);
    type.Field("FurniturePosition", &FurnitureRecord::FurniturePosition);
    type.Field("FurnitureRotation", &FurnitureRecord::FurnitureRotation);
}

void ShelfRecord::ShelfProduct::Describe(TypeBuilder<ShelfProduct>& type) {
    type.Field("productDataId", &ShelfProduct::productDataId);
    // Limited to 1,000, while the warehouse's ProductCount may reach 1,000,000. The two names
    // differ only in the case of the first letter, so a slip there picks the wrong limit.
    type.Field("productCount", &ShelfProduct::productCount);
    type.Field("shelfIndex", &ShelfProduct::shelfIndex);
}

void ShelfRecord::Describe(TypeBuilder<ShelfRecord>& type) {
    // Takes in the index, type, position and rotation of the furniture; without it a cupboard
    // would be described by its products alone.
    type.Base<FurnitureRecord>();
    type.Field("Products", &ShelfRecord::Products);
}

void CardboxRecord::Describe(TypeBuilder<CardboxRecord>& type) {
    type.Field("ProductType", &CardboxRecord::ProductType);
    type.Field("ProductTypeId", &CardboxRecord::ProductTypeId);
    type.Field("ProductsNumber", &CardboxRecord::ProductsNumber);
    type.Field("Position", &CardboxRecord::Position);
    // Euler angles, which SaveCardboxes gets from ToEuler; decorations, blots and trash keep a
    // quaternion instead.
    type.Field("Rotation", &CardboxRecord::Rotation);
    type.Field("IsGiftBox", &CardboxRecord::IsGiftBox);
}

void DecorationFurnitureRecord::Describe(TypeBuilder<DecorationFurnitureRecord>& type) {
    type.Field("DecorationId", &DecorationFurnitureRecord::DecorationId);
    type.Field("DecorationPosition", &DecorationFurnitureRecord::DecorationPosition);
    type.Field("DecorationRotation", &DecorationFurnitureRecord::DecorationRotation);
}

void WarehouseProductRecord::Describe(TypeBuilder<WarehouseProductRecord>& type) {
    // Repeats the id that ends the record's name, as 7 in Product_7, so a reader of the stock list
    // does not need the key.
    type.Field("ProductId", &WarehouseProductRecord::ProductId);
    type.Field("ProductCount", &WarehouseProductRecord::ProductCount);
}

void BlotRecord::Describe(TypeBuilder<BlotRecord>& type) {
    type.Field("Position", &BlotRecord::Position);
    type.Field("Rotation", &BlotRecord::Rotation);
}

void TrashRecord::Describe(TypeBuilder<TrashRecord>& type) {
    type.Field("Position", &TrashRecord::Position);
    type.Field("Rotation", &TrashRecord::Rotation);
}

void StoreDirtControllerStateRecord::Describe(TypeBuilder<StoreDirtControllerStateRecord>& type) {
    // This counter and FloorFullyCleanedCounter are both bounded from 0 to 1,000,000,000.
    type.Field("FloorDirtCounter", &StoreDirtControllerStateRecord::FloorDirtCounter);
    type.Field("ReachedFullDirtyFloor", &StoreDirtControllerStateRecord::ReachedFullDirtyFloor);
    type.Field("FloorFullyCleanedCounter", &StoreDirtControllerStateRecord::FloorFullyCleanedCounter);
    type.Field("LastCleanTime", &StoreDirtControllerStateRecord::LastCleanTime);
    type.Field("DirtyFloorMessageShowed", &StoreDirtControllerStateRecord::DirtyFloorMessageShowed);
}

void StoreItemRecord::Describe(TypeBuilder<StoreItemRecord>& type) {
    type.Field("StoreItemType", &StoreItemRecord::StoreItemType);
    type.Field("Usages", &StoreItemRecord::Usages);
}

void UnlockedSongRecord::Describe(TypeBuilder<UnlockedSongRecord>& type) {
    type.Field("SongID", &UnlockedSongRecord::SongID);
}

void ActiveStoreServiceRecord::Describe(TypeBuilder<ActiveStoreServiceRecord>& type) {
    type.Field("ServiceID", &ActiveStoreServiceRecord::ServiceID);
    type.Field("Start", &ActiveStoreServiceRecord::Start);
    type.Field("End", &ActiveStoreServiceRecord::End);
}

void StoreLevelRecord::Describe(TypeBuilder<StoreLevelRecord>& type) {
    type.Field("SaveVersion", &StoreLevelRecord::SaveVersion);
    type.Field("Level", &StoreLevelRecord::Level);
    type.Field("Exp", &StoreLevelRecord::Exp);
    // The three SeenAtLevel fields have the same span as Level, 0 to 10,000, so bounding keeps
    // them comparable with it. The two license fields below have no limit.
    type.Field("LicensesSeenAtLevel", &StoreLevelRecord::LicensesSeenAtLevel);
    type.Field("ServicesSeenAtLevel", &StoreLevelRecord::ServicesSeenAtLevel);
    type.Field("ExpansionsSeenAtLevel", &StoreLevelRecord::ExpansionsSeenAtLevel);
    type.Field("LastUnlockedLicense", &StoreLevelRecord::LastUnlockedLicense);
    type.Field("LastSeenLicense", &StoreLevelRecord::LastSeenLicense);
}

std::string StoreLevelRecord::ToString() const {
    // Only level and experience are printed; the marks for what was seen or unlocked are not.
    return fmt::format("Level: {}\nExp: {}", Level, Exp);
}

void BillsRecord::Describe(TypeBuilder<BillsRecord>& type) {
    type.Field("SaveVersion", &BillsRecord::SaveVersion);
    type.Field("Checkouts", &BillsRecord::Checkouts);
    type.Field("ItemsSold", &BillsRecord::ItemsSold);
    // Income and Expenses are floats without a limit row, unlike the two counts above them.
    type.Field("Income", &BillsRecord::Income);
    type.Field("Expenses", &BillsRecord::Expenses);
    type.Field("Bonus", &BillsRecord::Bonus);
}

std::string BillsRecord::ToString() const {
    return fmt::format("Checkouts: {}\nItemsSold: {}\nIncome: {}\nExpenses: {}\nBonus: {}", Checkouts, ItemsSold,
                       ToText(Income), ToText(Expenses), ToText(Bonus));
}

void WorkerShiftRecord::Describe(TypeBuilder<WorkerShiftRecord>& type) {
    // HiredOnDay and Seed are bounded from 0 to 1,000,000; WorkSpeed and Look have no limit row.
    type.Field("HiredOnDay", &WorkerShiftRecord::HiredOnDay)
        .Field("Seed", &WorkerShiftRecord::Seed)
        .Field("WorkSpeed", &WorkerShiftRecord::WorkSpeed)
        .Field("Look", &WorkerShiftRecord::Look)
        .Field("HomePosition", &WorkerShiftRecord::HomePosition);
}

// FurnitureRecord and ShelfProduct have no line here, as the description of ShelfRecord takes them
// in as its base and its list items. A new record that is stored under a key of its own needs a
// line here besides its Describe.
void RegisterSaveRecords() {
    base::RegisterType<SaveInfoRecord>("SaveInfoRecord");
    base::RegisterType<SettingsRecord>("SettingsRecord");
    base::RegisterType<IncomeBonusRecord>("IncomeBonusRecord");
    // Stays for old saves, from which HandleQuestsDataUpdate still reads this type.
    base::RegisterType<DateTimeRecord>("DateTimeRecord");
    base::RegisterType<NewQuestsTimeRecord>("NewQuestsTimeRecord");
    base::RegisterType<QuestRecord>("QuestRecord");
    base::RegisterType<ShelfRecord>("ShelfRecord");
    base::RegisterType<CardboxRecord>("CardboxRecord");
    base::RegisterType<DecorationFurnitureRecord>("DecorationFurnitureRecord");
    base::RegisterType<WarehouseProductRecord>("WarehouseProductRecord");
    base::RegisterType<BlotRecord>("BlotRecord");
    base::RegisterType<TrashRecord>("TrashRecord");
    base::RegisterType<StoreDirtControllerStateRecord>("StoreDirtControllerStateRecord");
    base::RegisterType<StoreItemRecord>("StoreItemRecord");
    base::RegisterType<UnlockedSongRecord>("UnlockedSongRecord");
    base::RegisterType<ActiveStoreServiceRecord>("ActiveStoreServiceRecord");
    base::RegisterType<StoreLevelRecord>("StoreLevelRecord");
    base::RegisterType<BillsRecord>("BillsRecord");
    base::RegisterType<WorkerShiftRecord>("WorkerShiftRecord");
}

} // namespace game
