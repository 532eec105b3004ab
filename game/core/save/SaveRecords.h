#pragma once

#include "game/core/Enums.h"
#include "game/core/clock/GameTimeSpan.h"

// What the save holds besides plain values. The names of these types and their fields are the save's format.
namespace game {

template <class Record>
using Records = std::vector<std::shared_ptr<Record>>;

/// When and by whom a save was written.
struct SaveInfoRecord {
    static void Describe(TypeBuilder<SaveInfoRecord>& type);

    DateTime SaveTime; ///< Local.
    std::string UserId;
};

struct SettingsRecord {
    static void Describe(TypeBuilder<SettingsRecord>& type);

    bool MusicOff = false;
    bool SfxOff = false;
    bool DoubleJoystick = false;
    bool LowerResolution = false;
    float RotationSensitivity = 1;
};

struct IncomeBonusRecord {
    static void Describe(TypeBuilder<IncomeBonusRecord>& type);

    DateTime BonusEndDate; ///< Local; the earliest date when no bonus was ever taken.
    float BonusPercentage = 0;
};

/// Only in saves from before quests had categories.
struct DateTimeRecord {
    static void Describe(TypeBuilder<DateTimeRecord>& type);

    std::int64_t ticks = 0;
};

/// When a category gets new quests.
struct NewQuestsTimeRecord {
    static void Describe(TypeBuilder<NewQuestsTimeRecord>& type);

    int questsCategoryId = 0;
    std::int64_t newQuestsTimeTicks = 0; ///< Local.
};

struct QuestRecord {
    static void Describe(TypeBuilder<QuestRecord>& type);

    int id = 0;
    int questsCategoryId = 0;
    float completedTargetsAmount = 0;
    bool isRewardObtained = false;
};

struct FurnitureRecord {
    static void Describe(TypeBuilder<FurnitureRecord>& type);

    int FurnitureIndex = 0;  ///< Its place in the list, and the id of the cupboard in the store.
    int FurnitureTypeId = 0; ///< In the furniture catalogue.
    Vec3 FurniturePosition;
    Vec3 FurnitureRotation; ///< Degrees.
};

/// A cupboard and what stands on its shelves.
struct ShelfRecord : FurnitureRecord {
    struct ShelfProduct {
        static void Describe(TypeBuilder<ShelfProduct>& type);

        int productDataId = 0;
        int productCount = 0;
        int shelfIndex = 0;
    };

    static void Describe(TypeBuilder<ShelfRecord>& type);
    void AddProduct(int id, int count, int shelfIndex) { Products.push_back({id, count, shelfIndex}); }

    std::vector<ShelfProduct> Products; ///< A row for each shelf that is not empty.
};

struct CardboxRecord {
    static void Describe(TypeBuilder<CardboxRecord>& type);

    game::ProductType ProductType = game::ProductType::StoreProduct;
    int ProductTypeId = 0;
    int ProductsNumber = 0;
    Vec3 Position;
    Vec3 Rotation; ///< Degrees.
    bool IsGiftBox = false;
};

struct DecorationFurnitureRecord {
    static void Describe(TypeBuilder<DecorationFurnitureRecord>& type);

    int DecorationId = 0;
    Vec3 DecorationPosition;
    Quat DecorationRotation;
};

struct WarehouseProductRecord {
    static void Describe(TypeBuilder<WarehouseProductRecord>& type);

    int ProductId = 0;
    int ProductCount = 0;
};

struct BlotRecord {
    static void Describe(TypeBuilder<BlotRecord>& type);

    Vec3 Position;
    Quat Rotation;
};

struct TrashRecord {
    static void Describe(TypeBuilder<TrashRecord>& type);

    Vec3 Position;
    Quat Rotation;
};

struct StoreDirtControllerStateRecord {
    static void Describe(TypeBuilder<StoreDirtControllerStateRecord>& type);

    int FloorDirtCounter = 0;
    bool ReachedFullDirtyFloor = false;
    int FloorFullyCleanedCounter = 0;
    GameTimeSpan LastCleanTime;
    bool DirtyFloorMessageShowed = false;
};

struct StoreItemRecord {
    static void Describe(TypeBuilder<StoreItemRecord>& type);

    game::StoreItemType StoreItemType = game::StoreItemType::Mop;
    int Usages = 0; ///< Uses left.
};

struct UnlockedSongRecord {
    static void Describe(TypeBuilder<UnlockedSongRecord>& type);

    std::string SongID;
};

struct ActiveStoreServiceRecord {
    static void Describe(TypeBuilder<ActiveStoreServiceRecord>& type);

    std::string ServiceID;
    GameTimeSpan Start;
    GameTimeSpan End;
};

/// A cashier's shift that was paid for, so that a start on the same day brings the same worker back to work.
struct WorkerShiftRecord {
    static void Describe(TypeBuilder<WorkerShiftRecord>& type);

    int HiredOnDay = 0; ///< The day number of the hire; the shift ends with that day.
    int Seed = 0;       ///< Gives the worker's name.
    float WorkSpeed = 1;
    int Look = 0;      ///< Which of the worker templates.
    Vec3 HomePosition; ///< Where the worker walks when the shift ends.
};

struct StoreLevelRecord {
    static void Describe(TypeBuilder<StoreLevelRecord>& type);
    /// The level and the experience, a line each.
    std::string ToString() const;

    int SaveVersion = 0; ///< Below 2 in a save that counted only checkouts.
    int Level = 0;       ///< From 0.
    int Exp = 0;
    int LicensesSeenAtLevel = 0;
    int ServicesSeenAtLevel = 0;
    int ExpansionsSeenAtLevel = 0;
    int LastUnlockedLicense = 0;
    int LastSeenLicense = 0;
};

/// The figures of the day that is running.
struct BillsRecord {
    static void Describe(TypeBuilder<BillsRecord>& type);
    /// The day's figures, a line each.
    std::string ToString() const;

    int SaveVersion = 2;
    int Checkouts = 0;
    int ItemsSold = 0;
    float Income = 0;
    float Expenses = 0;
    bool Bonus = false; ///< The day's bonus has been earned.
};

void RegisterSaveRecords();

} // namespace game
