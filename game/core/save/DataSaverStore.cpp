/*
 * Keeps the state of the shop: its items, music, skins, dirt, services and orders. Lists pass
 * through LoadGenericList and SaveGenericList with a descriptor that gives table, entry, name
 * prefix and count name, while single values sit under keys of their own. Where a method takes
 * force, it is handed on to the step that writes the save. The selected song shares its entry with
 * the unlocked songs, so SaveUnlockedSongs has to carry it over.
 */
#include "game/core/save/DataSaver.h"
#include "game/store/orders/CartEntry.h"

namespace game {
namespace {

using List = DataSaver::List;
constexpr List StoreItems{"StoreItems", "StoreItemsList", "StoreItem_", "StoreItemsNumber"};
constexpr List UnlockedSongs{"StoreMusic", "StoreMusic", "UnlockedSong_", "UnlockedSongsNumber"};
constexpr List Blots{"StoreDirt", "BlotsList", "Blot_", "BlotsNumber"};
// Shares the StoreDirt table with Blots and DirtState, but each has an entry of its own, so
// replacing one list leaves the other data alone.
constexpr List FloorTrash{"StoreDirt", "TrashList", "Trash_", "TrashNumber"};
constexpr List Services{"StoreServices", "ActiveStoreServicesList", "ActiveStoreService_", "ActiveStoreServicesNumber"};
constexpr List Orders{"Orders", "OrdersList", "Order_", "CurrentOrders"};
constexpr engine::RecordDatabase::Key SelectedSong{"StoreMusic", "StoreMusic", "StoreMusicSelectedSong"};
constexpr engine::RecordDatabase::Key DirtState{"StoreDirt", "StoreDirtGeneral", "StoreDirtControllerState"};

} // namespace

Records<StoreItemRecord> DataSaver::LoadStoreItems() {
    return LoadGenericList<StoreItemRecord>(StoreItems);
}

void DataSaver::SaveStoreItems(const Records<StoreItemRecord>& items, bool force) {
    SaveGenericList(StoreItems, items, force);
}

Records<UnlockedSongRecord> DataSaver::LoadUnlockedSongs() {
    return LoadGenericList<UnlockedSongRecord>(UnlockedSongs);
}

void DataSaver::SaveUnlockedSongs(const Records<UnlockedSongRecord>& songs, bool force) {
    // The selection stands in the entry that the list replaces.
    const auto selected = data.Find<std::string>(SelectedSong);
    // Not forced yet, since a write at this point would lack the selected song. The caller's force
    // counts in SaveNowOrLater, once the entry is whole again.
    SaveGenericList(UnlockedSongs, songs, false);
    // With no song selected the key stays absent instead of holding a null.
    if (selected)
        data.Add(SelectedSong, selected);
    SaveNowOrLater(force);
}

std::string DataSaver::LoadSelectedSongID() {
    return *Stored<std::string>(SelectedSong);
}

void DataSaver::SaveSelectedSongID(std::string id, bool force) {
    AddOrReplace(SelectedSong, std::make_shared<std::string>(std::move(id)));
    SaveNowOrLater(force);
}

int DataSaver::GetStoreSkinIdByType(StoreSkinType type) {
    // The enumerator's name is part of the key here and in SetStoreSkinIdByType, so renaming an
    // enumerator cuts it off from the skin saved for it.
    return *Stored<int>({"StoreLook", "StoreLookData", base::NameOf(type) + "_id"});
}

// Takes no force and calls no save step itself, unlike the Save methods here.
void DataSaver::SetStoreSkinIdByType(StoreSkinType type, int id) {
    AddOrReplace({"StoreLook", "StoreLookData", base::NameOf(type) + "_id"}, std::make_shared<int>(id));
}

Records<BlotRecord> DataSaver::LoadBlots() {
    return LoadGenericList<BlotRecord>(Blots);
}

void DataSaver::SaveBlots(const Records<BlotRecord>& blots, bool force) {
    SaveGenericList(Blots, blots, force);
}

Records<TrashRecord> DataSaver::LoadTrash() {
    return LoadGenericList<TrashRecord>(FloorTrash);
}

void DataSaver::SaveTrash(const Records<TrashRecord>& trash, bool force) {
    SaveGenericList(FloorTrash, trash, force);
}

std::shared_ptr<StoreDirtControllerStateRecord> DataSaver::LoadStoreDirtState() {
    return Stored<StoreDirtControllerStateRecord>(DirtState);
}

void DataSaver::SaveStoreDirtState(std::shared_ptr<StoreDirtControllerStateRecord> record, bool force) {
    AddOrReplace(DirtState, std::move(record));
    SaveNowOrLater(force);
}

Records<ActiveStoreServiceRecord> DataSaver::LoadActiveStoreServices() {
    return LoadGenericList<ActiveStoreServiceRecord>(Services);
}

void DataSaver::SaveActiveStoreServices(const Records<ActiveStoreServiceRecord>& services, bool force) {
    SaveGenericList(Services, services, force);
}

Records<CartEntry> DataSaver::LoadOrders() {
    Records<CartEntry> orders = LoadGenericList<CartEntry>(Orders);
    // SetProduct runs on each line after the load, so callers get orders on which it has already
    // been called.
    for (const auto& line : orders)
        line->SetProduct();
    return orders;
}

void DataSaver::SaveOrders(const Records<CartEntry>& orders, bool force) {
    SaveGenericList(Orders, orders, force);
}

} // namespace game
