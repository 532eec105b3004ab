#include "game/core/save/DataSaver.h"

#include "base/Files.h"
#include "engine/scene/Resources.h"
#include "engine/storage/Folders.h"
#include "engine/storage/Preferences.h"
#include "game/core/clock/GameTimeManager.h"
#include "game/core/save/SaveLimits.h"
#include "game/store/customers/ClientManager.h"
#include "game/store/orders/OrdersManager.h"
#include "game/store/world/Environment.h"
#include "platform/Device.h"
#include "platform/ICloudStorage.h"

namespace game {
namespace {

using engine::RecordDatabase;
using CloudStorage = platform::Installed<platform::ICloudStorage>;

constexpr std::array saveNames = {"supermarket_save", "supermarket_save_1", "supermarket_save_2", "supermarket_save_3"};
constexpr int FileCount = saveNames.size();
constexpr char DefaultSaveFile[] = "supermarket_save.json";
constexpr std::string_view CloudKey = "SAVE_DATA";
constexpr double CloudBackOff = 600; ///< Seconds of game time.
constexpr RecordDatabase::Key SaveInfoKey{"PlayerData", "Player", "SAVE_INFO"};
constexpr RecordDatabase::Key GoodsWithCustomersKey{"PlayerData", "Player", "GoodsWithCustomers"};
constexpr RecordDatabase::Key SaveCountKey{"PlayerData", "Player", "SaveCount"};

base::ProcessState<Event<>> dataLoadedEvent;

std::string GetPath(int index) {
    return fmt::format("{}/{}", engine::Folders::Files(), saveNames.at(index));
}

/// The file written last, as the preferences say; none when they do not say it soundly.
std::optional<int> StoredLastSaveIndex() {
    const int index = engine::Preferences::GetInt(DataSaver::LastSaveIndexKey, -1);
    if (index >= 0 && index < FileCount)
        return index;
    if (engine::Preferences::Has(DataSaver::LastSaveIndexKey))
        LogWarning("The preferences name no save file as the last one written.");
    return std::nullopt;
}

int GetLastSaveIndex() {
    return StoredLastSaveIndex().value_or(0);
}

// A slot that cannot be written is passed over, so that a save lands while any of the four can be written; the last
// one tried is the newest file, which is replaced whole or not at all. The start finds the newest file by its count,
// so the index in the preferences, which moves once the file is safe, is not needed to load it: the preferences may
// fail to be written, or a kill may come first. False when no slot could be written.
bool WriteSaveFile(int first, const std::string& text) {
    for (int step = 0; step < FileCount; ++step) {
        const int index = (first + step) % FileCount;
        try {
            base::ReplaceFile(GetPath(index), text);
        } catch (const base::IoError& error) {
            LogError("Exception catch: {}", error.what());
            continue;
        }
        engine::Preferences::SetInt(DataSaver::LastSaveIndexKey, index);
        return true;
    }
    return false;
}

bool HasRequiredDataForValidSave(RecordDatabase& database) {
    const auto key = [](std::string_view name) { return RecordDatabase::Key{"PlayerData", "Player", name}; };
    return database.Get<float>(key("Dollars")) && database.Get<int>(key("Premium")) &&
           database.Get<int>(key("Checkouts")) && database.Get<int>(key("DayNumber"));
}

RecordDatabase DefaultSave() {
    RecordDatabase save;
    engine::Resources::Reading(DefaultSaveFile, [&] { save.Import(engine::Resources::LoadBytes(DefaultSaveFile)); });
    return save;
}

// A value of the wrong kind would read as 0 and never be written again, while the rotation replaced the sound files.
void RequireKindsOf(const RecordDatabase& model, const RecordDatabase& save) {
    for (const std::string_view table : {"PlayerData", "Shelves", "Cardboxes", "Orders", "Warehouse", "Quests"}) {
        const RecordDatabase::Entries* entries = model.FindTable(table);
        if (!entries)
            continue;
        for (const auto& [entry, values] : *entries) {
            const RecordDatabase::Values* stored = save.FindEntry(table, entry);
            for (const auto& [name, expected] : values) {
                if (const auto* value = stored ? stored->Find(name) : nullptr; value && value->type != expected.type)
                    throw base::FormatError(fmt::format("\"{}\" is not of the kind {}", name, expected.type->name));
            }
        }
    }
}

/// Leaves the database as it is unless the text is a valid save.
bool TryImport(RecordDatabase& database, std::string_view source, const std::function<std::string()>& read) {
    const RecordDatabase model = DefaultSave();
    try {
        RecordDatabase candidate;
        candidate.Import(read());
        if (!HasRequiredDataForValidSave(candidate))
            throw base::FormatError("the player's data is missing");
        RequireKindsOf(model, candidate);
        BoundSavedNumbers(candidate, source);
        database = std::move(candidate);
        return true;
    } catch (const base::Error& error) {
        LogError("Exception catch: {}: {}", source, error.what());
        return false;
    }
}

DateTime SaveTimeOf(const RecordDatabase& database) {
    const auto info = database.Find<SaveInfoRecord>(SaveInfoKey);
    return info ? info->SaveTime : DateTime();
}

/// The count of saves that no play reaches: a save that holds it, or held more and was brought down to it on loading,
/// was damaged.
std::int64_t DamagedSaveCount() {
    return FindSaveLimit("SaveCount")->highest;
}

bool HasDamagedSaveCount(const RecordDatabase& database) {
    const auto count = database.Find<int>(SaveCountKey);
    return count && *count >= DamagedSaveCount();
}

/// How many saves had been written when this one was; none in a save from before they were counted, nor in one whose
/// count was damaged.
std::optional<int> SaveCountOf(const RecordDatabase& database) {
    const auto count = database.Find<int>(SaveCountKey);
    return count && !HasDamagedSaveCount(database) ? std::optional<int>(*count) : std::nullopt;
}

// The stamps are local times, which go back with the clock: after a change from summer time the newest save can
// carry the older stamp. The count of saves only rises, so it decides wherever it can. A damaged count tells nothing
// of the order, and would make an older file win over the newer ones, which the next save then replaces: such a file
// goes by its stamp.
bool IsLaterFile(const RecordDatabase& save, const RecordDatabase& other) {
    if (HasDamagedSaveCount(save) || HasDamagedSaveCount(other))
        return SaveTimeOf(save) > SaveTimeOf(other);
    const std::optional<int> count = SaveCountOf(save), otherCount = SaveCountOf(other);
    if (count.has_value() != otherCount.has_value())
        return count.has_value(); // Saves were counted from some day on, and every counted file came after it.
    if (count && *count != *otherCount)
        return *count > *otherCount;
    return SaveTimeOf(save) > SaveTimeOf(other);
}

// Two copies of the same count come from two devices that went on from one save; their stamps then tell which was
// played last. So do the stamps of copies that are not both counted. The cloud copy wins a tie, so a restored device
// picks up where the old one stopped.
const RecordDatabase& GetLatestSave(const RecordDatabase& local, const RecordDatabase& cloud) {
    const char* pattern = "MM/dd/yyyy HH:mm:ss";
    LogWarning("LOCAL: {} | CLOUD: {}", SaveTimeOf(local).Format(pattern), SaveTimeOf(cloud).Format(pattern));
    const std::optional<int> localCount = SaveCountOf(local), cloudCount = SaveCountOf(cloud);
    if (localCount && cloudCount && *localCount != *cloudCount)
        return *localCount > *cloudCount ? local : cloud;
    return SaveTimeOf(local) > SaveTimeOf(cloud) ? local : cloud;
}

} // namespace

void DataSaver::Describe(TypeBuilder<DataSaver>& type) {
    type.Field("cloudEnabled", &DataSaver::cloudEnabled).Field("saveTimeout", &DataSaver::saveTimeout);
}

Event<>& DataSaver::OnDataLoaded() {
    return *dataLoadedEvent;
}

void DataSaver::OnStarted() {
    if (!cloudEnabled) {
        LoadData(false);
    } else if (platform::Device::Current().isOnline) {
        CloudStorage::Get().SynchronizeComplete += {this, &DataSaver::OnSynchronizeComplete};
        CloudStorage::Get().Synchronize({});
    } else {
        e_OnCloudSaveInitialized(false);
    }
}

void DataSaver::OnSynchronizeComplete(bool success) {
    if (std::exchange(isCloudSynchronizationCompleted, true))
        return;
    if (success)
        cloudSaveData = CloudStorage::Get().GetString(CloudKey);
    LogWarning("CLOUD SYNCHRONIZATION: {}", ToText(success));
    e_OnCloudSaveInitialized(success);
}

void DataSaver::LoadData(bool forceNew) {
    RecordDatabase cloud;
    const bool hasCloudCopy = TryLoadCloudSave(cloud);
    if (hasCloudCopy)
        saveCount = std::max(saveCount, SaveCountOf(cloud).value_or(0));
    const bool hasFile = !forceNew && LoadLocalSave();
    if (forceNew || (!hasFile && !hasCloudCopy))
        CreateInitialSave();

    if (hasCloudCopy && forceNew)
        CloudStorage::Get().RemoveKey(CloudKey);
    else if (hasCloudCopy)
        data = GetLatestSave(data, cloud);
    DataReady();
}

// Every sound file is read, since the index in the preferences may be older than the files: a write that the
// preferences could not follow, or a kill before they were written. The index only settles a tie between files from
// before saves were counted, by trying the file it names first.
bool DataSaver::LoadLocalSave() {
    const std::optional<int> stored = StoredLastSaveIndex();
    const int last = stored.value_or(0);
    std::optional<int> newest;
    bool lastIsSound = false;
    for (int age = 0; age < FileCount; ++age) {
        const int index = (last + FileCount - age) % FileCount;
        const std::string path = GetPath(index);
        RecordDatabase candidate;
        if (!base::FileExists(path) || !TryImport(candidate, saveNames[index], [&] { return base::ReadFile(path); }))
            continue;
        lastIsSound = lastIsSound || age == 0;
        saveCount = std::max(saveCount, SaveCountOf(candidate).value_or(0));
        if (!newest || IsLaterFile(candidate, data)) {
            newest = index;
            data = std::move(candidate);
        }
    }
    // The next save goes to the file after the newest, so that no start replaces a file newer than the one it loaded.
    // When the file the index names is gone or broken, the index still shows where the rotation stands.
    if (newest && (!stored || lastIsSound))
        engine::Preferences::SetInt(DataSaver::LastSaveIndexKey, *newest);
    return newest.has_value();
}

bool DataSaver::TryLoadCloudSave(RecordDatabase& cloud) const {
    const bool isCloudSaveAvaliable = cloudEnabled && platform::Device::Current().isOnline && !cloudSaveData.empty();
    if (!isCloudSaveAvaliable || !TryImport(cloud, CloudKey, [&] { return cloudSaveData; }))
        return false;
    LogWarning("CLOUD SAVE DATA FOUND!");
    return true;
}

void DataSaver::CreateInitialSave() {
    data = DefaultSave();
    worldRestored = false; // What stands in the store belongs to the save that has just been replaced.
    CountSave();
    WriteSaveFile(0, data.Export());
}

void DataSaver::DataReady() {
    loadedSaveTime = SaveTimeOf(data);
    if (!std::exchange(dataLoaded, true))
        OnDataLoaded()();
}

DataSaver::Transaction::Transaction() : saver(DataSaver::Instance()) {
    if (saver)
        ++saver->openTransactions;
}

DataSaver::Transaction::~Transaction() {
    if (!saver || --saver->openTransactions > 0 || !std::exchange(saver->heldWrite, false))
        return;
    base::CallAndLog([this] { saver->SaveData(std::exchange(saver->heldForce, false)); });
}

void DataSaver::SaveData(bool force) {
    if (!dataLoaded || savingStopped)
        return;
    if (openTransactions > 0) {
        heldWrite = true;
        heldForce = heldForce || force;
        return;
    }
    // Shelves are put into the data as they change, but boxes and orders only now. A file that held a newer shelf
    // than box would have a unit twice, or nowhere, after a crash, and one that held a payment without its order would
    // have lost the goods. The clock goes in as it stands, so that no write takes an older time to disk.
    if (worldRestored) {
        GameTimeManager::Instance()->SaveData(false);
        OrdersManager::Instance()->SaveData(false);
        Environment::Instance()->SaveCardboxes(false);
        AddOrReplace(GoodsWithCustomersKey,
                     std::make_shared<std::vector<int>>(ClientManager::Instance()->UnpaidGoods()));
    }
    lastSaveTime = Clock::Time();
    needSave = false;
    CountSave();
    AddOrReplace(SaveInfoKey,
                 std::make_shared<SaveInfoRecord>(SaveInfoRecord{DateTime::Now(), CloudStorage::Get().UserId()}));
    const std::string json = data.Export();
    if (WriteSaveFile((GetLastSaveIndex() + 1) % FileCount, json))
        grantsUnsaved = false;
    HandleCloudSave(json, force);
}

void DataSaver::CountSave() {
    // Past the end, which no play reaches, saves of the same count go by their stamps. The end itself is left to
    // damage.
    saveCount = static_cast<int>(std::min<std::int64_t>(saveCount + 1, DamagedSaveCount() - 1));
    // A value of another kind, from a damaged file, is replaced rather than kept beside.
    data.Remove(SaveCountKey);
    data.Add(SaveCountKey, std::make_shared<int>(saveCount));
}

std::vector<int> DataSaver::GetGoodsWithCustomers() {
    return *Stored<std::vector<int>>(GoodsWithCustomersKey);
}

void DataSaver::HandleCloudSave(const std::string& json, bool force) {
    platform::ICloudStorage& cloud = CloudStorage::Get();
    if (!cloudEnabled || !platform::Device::Current().isOnline || !cloud.IsAvailable())
        return;
    cloud.SetString(CloudKey, json);
    if (force || Clock::Time() > nextCloudSaveTime)
        cloud.Synchronize({this, &DataSaver::SyncResult});
}

void DataSaver::SyncResult(bool success) {
    nextCloudSaveTime = success ? 0 : Clock::Time() + CloudBackOff;
}

void DataSaver::SaveNowOrLater(bool force) {
    if (force)
        SaveData(false);
    else
        needSave = true;
}

void DataSaver::TimedSave() {
    if (needSave && dataLoaded && Clock::Time() - lastSaveTime >= saveTimeout)
        PerformTimedSave();
}

void DataSaver::PerformTimedSave() {
    if (worldRestored)
        Environment::Instance()->SaveData(false);
    SaveData(false);
}

void DataSaver::ClearLocalSave() {
    for (int index = 0; index < FileCount; ++index) {
        try {
            base::DeleteFile(GetPath(index));
        } catch (const base::IoError& error) {
            LogError("Exception catch: {}", error.what());
        }
    }
}

void DataSaver::ClearCloudSave() {
    CloudStorage::Get().RemoveKey(CloudKey);
    CloudStorage::Get().Synchronize([](bool) { LogWarning("DATA SAVER SYNCHRONIZED DELETE"); });
}

} // namespace game
