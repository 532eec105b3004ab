#pragma once

#include "engine/storage/RecordDatabase.h"
#include "game/core/Singleton.h"
#include "game/core/save/SaveRecords.h"

namespace game {

class CardboxGeneral;
class CartEntry;
class Cupboard;
class Furniture;
struct GiftBoxRecord;
struct RateUsRecord;

/// Owns everything that the player keeps: one record database, written to four files in rotation and copied to the
/// cloud.
///
/// A change is written *now*, is *delayed* until 30 seconds after the last write, or stays in *memory* until the next
/// write of any kind. A `force` argument chooses between now and delayed. Records are shared: changing one changes the
/// data. Every write also takes in the open orders and the boxes as they stand, so it never holds a payment without
/// what was paid for, and the clock, so that it never takes an older time of day to disk.
class DataSaver : public Singleton<DataSaver> {
public:
    using Key = engine::RecordDatabase::Key;

    /// One action that pays, earns or moves stock: while it lives, the writes that it asks for wait, and they are made
    /// as one when the outermost transaction ends. A crash then finds all of the action on disk or none of it. Code
    /// that must know a write has landed, as the purchases' finalisation does, does not run inside one.
    class Transaction {
    public:
        Transaction();
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;

    private:
        Ref<DataSaver> saver;
    };

    /// A count, and one value for each item, named by the prefix and its index.
    struct List {
        std::string_view table;
        std::string_view entry;
        std::string_view prefix;
        std::string_view count; ///< Stands in the entry that is named like the table.

        Key CountKey() const { return {table, table, count}; }
        std::string Name(int index) const { return fmt::format("{}{}", prefix, index); }
    };

    static constexpr std::string_view LastSaveIndexKey = "DataSaver.LastSaveIndexKey";
    static void Describe(TypeBuilder<DataSaver>& type);

    /// Raised once, when the data is ready.
    static Event<>& OnDataLoaded();
    /// Raised once when cloud saving is on, with whether the cloud could be reached.
    Event<bool> e_OnCloudSaveInitialized;

    /// Takes the newest sound file or the cloud copy, whichever is later. With forceNew, the shipped default save.
    void LoadData(bool forceNew);
    bool IsDataLoaded() const { return dataLoaded; }
    /// Writes now. Force also overrides the wait that follows a failed cloud synchronisation.
    void SaveData(bool force);

    /// Until the world has been built from the save, writing the world would replace the save's with an empty one.
    bool IsWorldRestored() const { return worldRestored; }
    void MarkWorldRestored() { worldRestored = true; }

    static void ClearLocalSave();
    static void ClearCloudSave();
    /// After the save has been cleared: nothing more is written, to the files or to the cloud, in this run.
    void StopSavingUntilRestart() { savingStopped = true; }
    /// Any account's save is taken: the user id in its stamp is there to be read, not to refuse a copy.
    static bool CheckIfSaveUserIsCorrect(const engine::RecordDatabase&) { return true; }

    // Written now.

    float GetDollars();
    void IncreaseDollars(float amount);
    void DecreaseDollars(float amount) { IncreaseDollars(-amount); }
    bool HasEnoughMoney(float price) { return price <= GetDollars(); }
    int GetPremium();
    void IncreasePremium(int amount);
    void DecreasePremium(int amount);
    int GetCheckouts();
    /// Gives the new total.
    int IncreaseCheckouts(int count);
    int GetHireCount();
    void IncreaseHireCount();
    /// The running shift of a hired cashier; none when nobody was hired, or an old save.
    std::shared_ptr<WorkerShiftRecord> FindWorkerShift() const;
    /// Written with the next write, so that a hire lands in the same file as its salary.
    void SetWorkerShift(std::shared_ptr<WorkerShiftRecord> shift);
    void ClearWorkerShift(bool force);
    /// 0 until the player has set one.
    float GetProductPrice(int id);
    void SetProductPrice(int id, float price);
    int GetTutorialStep();
    void IncreaseTutorialStep();
    void SetTutorialStep(int step);
    std::vector<int> GetUnlockedLicenses();
    bool IsLicenseUnlocked(int id);
    void SetLicenseUnlocked(int id);
    int GetLegacyStoreLevel();
    int GetStoreEnlargements();
    void IncreaseStoreEnlargements();
    int GetGameRuns();
    void IncreaseGameRuns();
    int GetOrdersDone();
    void IncreaseOrders(int count);
    int GetInterstitialShown();
    void IncreaseInterstitialsShown();
    void SetInterstitialsShown(int count);
    int GetConversionValue();
    /// Stays in memory unless `save`.
    void SetConversionValue(int value, bool save);
    void SetNoAds();
    void SetNoBills();
    /// These two go by the store's receipts, never by the save.
    bool HasAds() const;
    bool HasBills() const;

    // Store purchases that the game has granted, by their token, until the store stops reporting them.

    bool IsPurchaseGranted(const std::string& token);
    /// Kept in memory until the next write, which must be the write of the grant itself.
    void MarkPurchaseGranted(const std::string& token, const std::string& productId);
    /// Whether a grant is marked that no file holds yet. A purchase is finalised with the store only once it is not.
    bool HasUnsavedGrants() const { return grantsUnsaved; }
    /// Drops the tokens that the store did not report. Written with the next write.
    void KeepPurchaseGrants(const std::vector<std::string>& reportedTokens);

    // Kept in memory.

    float GetDayTime();
    void SetDayTime(float seconds);
    int GetDayNumber();
    void SetDayNumber(int day);
    bool GetShopOpen();
    void SetShopOpen(bool open);
    std::string GetShopName();
    void SetShopName(std::string name);
    /// Local times; now when none is stored. Until this run records a close of its own, the last close is never taken
    /// as earlier than the save that was loaded: after a crash the game did not close, and what that save holds had run
    /// on until it was written.
    DateTime GetLastCloseTime();
    void SaveExitTime();
    DateTime GetNoAdsUpsellTime();
    void SaveNoAdsUpsellTime();
    int GetReviewAsks();
    void IncreaseReviewAsks();
    IncomeBonusRecord GetIncomeBonusData();
    void SetIncomeBonus(DateTime end, float percentage);
    int GetStoreSkinIdByType(StoreSkinType type);
    void SetStoreSkinIdByType(StoreSkinType type, int id);

    bool HasMusicOff() { return Settings()->MusicOff; }
    bool HasSoundOff() { return Settings()->SfxOff; }
    bool HasDoubleJoystick() { return Settings()->DoubleJoystick; }
    bool HasLowerResolution() { return Settings()->LowerResolution; }
    float GetRotationSensitivity() { return Settings()->RotationSensitivity; }
    void SetMusicOff(bool off) { Settings()->MusicOff = off; }
    void SetSfxOff(bool off) { Settings()->SfxOff = off; }
    void SetDoubleJoystick(bool on) { Settings()->DoubleJoystick = on; }
    void SetLowerResolution(bool on) { Settings()->LowerResolution = on; }
    void SetRotationSensitivity(float factor) { Settings()->RotationSensitivity = factor; }

    // Records. A missing one is made with its defaults.

    std::shared_ptr<StoreLevelRecord> LoadStoreLevelData();
    void SaveStoreLevelData(std::shared_ptr<StoreLevelRecord> record, bool force);
    std::shared_ptr<BillsRecord> LoadBillsData();
    void SaveBillsData(std::shared_ptr<BillsRecord> record, bool force);
    std::shared_ptr<RateUsRecord> LoadRateUsData();
    void SaveRateUsData(std::shared_ptr<RateUsRecord> record, bool force);
    std::shared_ptr<GiftBoxRecord> LoadGiftBoxData();
    void SaveGiftBoxData(std::shared_ptr<GiftBoxRecord> record, bool force);
    std::shared_ptr<StoreDirtControllerStateRecord> LoadStoreDirtState();
    void SaveStoreDirtState(std::shared_ptr<StoreDirtControllerStateRecord> record, bool force);

    // Lists.

    Records<StoreItemRecord> LoadStoreItems();
    void SaveStoreItems(const Records<StoreItemRecord>& items, bool force);
    Records<UnlockedSongRecord> LoadUnlockedSongs();
    void SaveUnlockedSongs(const Records<UnlockedSongRecord>& songs, bool force);
    /// Empty when none was ever selected.
    std::string LoadSelectedSongID();
    void SaveSelectedSongID(std::string id, bool force);
    Records<BlotRecord> LoadBlots();
    void SaveBlots(const Records<BlotRecord>& blots, bool force);
    Records<TrashRecord> LoadTrash();
    void SaveTrash(const Records<TrashRecord>& trash, bool force);
    Records<ActiveStoreServiceRecord> LoadActiveStoreServices();
    void SaveActiveStoreServices(const Records<ActiveStoreServiceRecord>& services, bool force);
    /// With each line's catalogue entry looked up.
    Records<CartEntry> LoadOrders();
    void SaveOrders(const Records<CartEntry>& orders, bool force);

    // Quests.

    Records<QuestRecord> LoadQuests(int categoryId);
    /// Those of every category. Written now.
    void SaveQuests(const Records<QuestRecord>& quests);
    /// May be none.
    std::shared_ptr<NewQuestsTimeRecord> LoadNewQuestsTime(int categoryId);
    void SaveNewQuestsTimes(const Records<NewQuestsTimeRecord>& times);
    /// -1 for none.
    int GetShowNewQuestsCategoryId();
    void SetShowNewQuestsCategoryId(int id);
    /// Brings a save from before quests had categories up to date.
    void HandleQuestsDataUpdate();

    // The world.

    /// The product ids of the units that customers had taken and not paid for at the last write, one id a unit. Every
    /// write takes them in, since the customers themselves are not saved.
    std::vector<int> GetGoodsWithCustomers();

    Records<CardboxRecord> LoadCardboxes();
    /// The undelivered are boxes that are paid for and have not dropped yet.
    void SaveCardboxes(const std::vector<Ref<CardboxGeneral>>& cardboxes, bool force,
                       const Records<CardboxRecord>& undelivered = {});
    Records<ShelfRecord> LoadShelves();
    /// Gives a cupboard that was never saved its id.
    void SaveShelf(Cupboard& cupboard, bool force);
    /// Renumbers the later cupboards. Written now.
    void RemoveShelf(Ref<Furniture> furniture);

    /// By their place among the decorations.
    Records<DecorationFurnitureRecord> GetDecorationsDatas();
    void SetDecorationData(int uniqueId, int decorationId, Vec3 position, const Quat& rotation);
    /// Renumbers the later decorations. Written now.
    void RemoveDecoration(Ref<Furniture> furniture);

    // The warehouse, kept in memory.

    Records<WarehouseProductRecord> GetWarehouseProducts();
    Records<WarehouseProductRecord> GetWarehouseFurniture();
    void AddWarehouseProduct(int id, int count);
    void RemoveWarehouseProduct(int id, int count) { AddWarehouseProduct(id, -count); }
    void AddWarehouseFurniture(int id, int count);
    void RemoveWarehouseFurniture(int id, int count) { AddWarehouseFurniture(id, -count); }
    std::pair<Vec3, Quat> GetWarehouseObjectPositionAndRotation();
    void SetWarehouseObjectPositionAndRotation(Vec3 position, const Quat& rotation);
    int GetWarehousePositionRestartValue();
    void SetWarehousePositionRestartValue(int value);

private:
    static Key Player(std::string_view name) { return {"PlayerData", "Player", name}; }

    void OnStarted() override;
    void OnUpdate() override { TimedSave(); }
    void OnSynchronizeComplete(bool success);
    bool LoadLocalSave();
    bool TryLoadCloudSave(engine::RecordDatabase& cloud) const;
    void CreateInitialSave();
    /// Gives the data the next count of saves, one above any that this run has seen.
    void CountSave();
    void DataReady();
    void HandleCloudSave(const std::string& json, bool force);
    void SyncResult(bool success);
    void TimedSave();
    void PerformTimedSave();
    void SaveNowOrLater(bool force);

    /// The stored value; a default that is not stored when the save has no place for it.
    template <class T>
    std::shared_ptr<T> Stored(const Key& key) {
        const std::shared_ptr<T> value = data.Get<T>(key);
        return value ? value : std::make_shared<T>();
    }
    /// Stores nothing while the value is missing.
    template <class T>
    void Replace(const Key& key, T value) {
        data.Set(key, std::make_shared<T>(std::move(value)));
    }
    template <class T>
    void AddOrReplace(const Key& key, std::shared_ptr<T> value) {
        if (!data.Set(key, value))
            data.Add(key, value);
    }
    template <class T>
    Records<T> LoadGenericList(const List& list);
    template <class T>
    void SaveGenericList(const List& list, const Records<T>& items, bool force);

    int IncreaseNow(const Key& key, int amount);
    std::shared_ptr<SettingsRecord> Settings() { return Stored<SettingsRecord>(Player("Settings")); }
    DateTime GetDateTime(const Key& key, DateTime fallback);
    void SaveDateTime(const Key& key, DateTime time);
    void CheckIfWarehouseTableExistsElseCreateNew();
    Records<WarehouseProductRecord> GetWarehouseStock(std::string_view entry);
    void ChangeWarehouseStock(std::string_view entry, std::string_view prefix, int id, int change);

    bool cloudEnabled = false;
    float saveTimeout = 30; ///< Seconds of game time.

    engine::RecordDatabase data;
    bool dataLoaded = false;
    bool savingStopped = false;
    bool worldRestored = false;
    bool needSave = false;
    int openTransactions = 0;
    bool heldWrite = false; ///< A transaction asked for a write.
    bool heldForce = false; ///< And forced the cloud copy.
    bool grantsUnsaved = false;
    DateTime loadedSaveTime; ///< The stamp of the save that was loaded, until the first close of this run.
    int saveCount = 0; ///< The highest sound count of saves that a file, the cloud copy or a write of this run has had.
    double lastSaveTime = 0;
    bool isCloudSynchronizationCompleted = false;
    std::string cloudSaveData;
    double nextCloudSaveTime = 0;
};

template <class T>
Records<T> DataSaver::LoadGenericList(const List& list) {
    Records<T> items;
    const auto* stored = data.FindEntry(list.table, list.entry);
    // However damaged the count is, it is no reason to look far beyond the values that there are.
    const int count = std::min(*Stored<int>(list.CountKey()), stored ? 2 * static_cast<int>(stored->size()) : 0);
    for (int index = 0; index < count; ++index) {
        if (auto item = data.Find<T>({list.table, list.entry, list.Name(index)}))
            items.push_back(std::move(item));
    }
    return items;
}

template <class T>
void DataSaver::SaveGenericList(const List& list, const Records<T>& items, bool force) {
    data.RemoveEntry(list.table, list.entry);
    AddOrReplace(list.CountKey(), std::make_shared<int>(static_cast<int>(items.size())));
    for (int index = 0; const auto& item : items)
        data.Add({list.table, list.entry, list.Name(index++)}, item);
    SaveNowOrLater(force);
}

} // namespace game
