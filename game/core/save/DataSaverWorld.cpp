/*
 * Saves what has a place in the world: cardboxes, cupboards, decorations and the warehouse. A
 * cupboard's id is both its index in the list and part of its record's name, so RemoveShelf
 * renumbers the records and the live cupboards together. Decorations are keyed by number too and
 * are packed again after a removal. The warehouse methods first make sure that its table has a
 * place and a rotation, then read or change stock by id.
 */
#include "game/core/catalogue/FurnitureData.h"
#include "game/core/catalogue/ProductData.h"
#include "game/core/save/DataSaver.h"
#include "game/store/cardboxes/CardboxGeneral.h"
#include "game/store/checkout/ShopProduct.h"
#include "game/store/furniture/Cupboard.h"
#include "game/store/furniture/Shelf.h"
#include "game/store/world/Environment.h"
#include "game/store/world/Supermarket.h"

namespace game {
namespace {

using Key = engine::RecordDatabase::Key;

constexpr DataSaver::List Cardboxes{"Cardboxes", "Cardboxes", "Cardbox_", "CardboxNumber"};
constexpr DataSaver::List Shelves{"Shelves", "Shelves", "Shelf_", "ShelvesNumber"};

// The key holds views, so the text behind name has to outlive it; a temporary lasts only to the
// end of the expression it stands in.
Key ShelfKey(std::string_view name) {
    return {Shelves.table, Shelves.entry, name};
}

Key DecorationKey(std::string_view name) {
    return {"StoreDecorations", "StoreDecorationsData", name};
}

Key PalletKey(std::string_view name) {
    return {"Warehouse", "WarehousePalletObjectData", name};
}

} // namespace

Records<CardboxRecord> DataSaver::LoadCardboxes() {
    return LoadGenericList<CardboxRecord>(Cardboxes);
}

void DataSaver::SaveCardboxes(const std::vector<Ref<CardboxGeneral>>& cardboxes, bool force,
                              const Records<CardboxRecord>& undelivered) {
    // The undelivered records come first in the saved list, ahead of the boxes in the world.
    Records<CardboxRecord> records = undelivered;
    for (const Ref<CardboxGeneral>& box : cardboxes) {
        records.push_back(std::make_shared<CardboxRecord>(
            CardboxRecord{box->GetProductType(), box->GetProductData()->ProductId(), box->GetProductsNumber(),
                          box->Object().Position(), box->Object().Rotation().ToEuler(), box->IsGiftBox()}));
    }
    SaveGenericList(Cardboxes, records, force);
}

Records<ShelfRecord> DataSaver::LoadShelves() {
    return LoadGenericList<ShelfRecord>(Shelves);
}

void DataSaver::SaveShelf(Cupboard& cupboard, bool force) {
    // A negative id marks a cupboard that was never saved. It takes the stored count as its id and
    // raises the count: with 3 stored it becomes number 3 and the count 4.
    if (cupboard.FurnitureId() < 0) {
        cupboard.SetFurnitureId(*Stored<int>(Shelves.CountKey()));
        AddOrReplace(Shelves.CountKey(), std::make_shared<int>(cupboard.FurnitureId() + 1));
    }
    const auto record = std::make_shared<ShelfRecord>();
    record->FurnitureIndex = cupboard.FurnitureId();
    record->FurnitureTypeId = cupboard.GetFurnitureData()->ProductId();
    record->FurniturePosition = cupboard.Object().Position();
    record->FurnitureRotation = cupboard.Object().Rotation().ToEuler();
    // While it is moved it may be inside a wall or behind one, so its old place stands until it is put down.
    const auto old = data.Find<ShelfRecord>(ShelfKey(Shelves.Name(record->FurnitureIndex)));
    // A grabbed cupboard without a record is saved where it is now, as there is no old place to
    // keep.
    if (old && cupboard.IsGrabbed()) {
        record->FurniturePosition = old->FurniturePosition;
        record->FurnitureRotation = old->FurnitureRotation;
    }
    // The index advances over empty shelves too: shelves with 4, 0 and 6 units give rows for index
    // 0 and 2. The first unit names the product of the whole shelf, so a shelf must not mix
    // products.
    for (int index = 0; const Ref<Shelf>& shelf : cupboard.Shelves()) {
        if (const auto& units = shelf->Products(); !units.empty())
            record->AddProduct(units.front()->GetProductData()->ProductId(), static_cast<int>(units.size()), index);
        ++index;
    }
    AddOrReplace(ShelfKey(Shelves.Name(record->FurnitureIndex)), record);
    SaveNowOrLater(force);
}

void DataSaver::RemoveShelf(Ref<Furniture> furniture) {
    const int id = furniture ? furniture->FurnitureId() : -1;
    if (!data.Has(ShelfKey(Shelves.Name(id))))
        return;
    data.Remove(ShelfKey(Shelves.Name(id)));

    const Records<ShelfRecord> remaining = LoadShelves();
    // Closes the gap: of the ids 0 to 3 without 1, cupboard 2 becomes 1 and 3 becomes 2. In
    // ascending order each new id lies below those still to be looked up, so no lookup meets a
    // cupboard that was just renumbered.
    for (int index = 0; const auto& record : remaining) {
        // The lookup needs the old index, so the record is renumbered only afterwards, and also
        // when no cupboard is found for it.
        if (const Ref<Cupboard> cupboard =
                Environment::Instance()->GetSupermarket()->FindShelfById(record->FurnitureIndex))
            cupboard->SetFurnitureId(index);
        record->FurnitureIndex = index++;
    }
    SaveGenericList(Shelves, remaining, true);
}

Records<DecorationFurnitureRecord> DataSaver::GetDecorationsDatas() {
    Records<DecorationFurnitureRecord> decorations;
    const auto* stored = data.FindEntry("StoreDecorations", "StoreDecorationsData");
    // Tries twice as many numbers as there are values, to step over holes. With 3 values it tries
    // 0 to 5.
    for (int index = 0; stored && index < 2 * static_cast<int>(stored->size()); ++index) {
        if (auto record = data.Find<DecorationFurnitureRecord>(DecorationKey(ToText(index))))
            decorations.push_back(std::move(record));
    }
    return decorations;
}

void DataSaver::SetDecorationData(int uniqueId, int decorationId, Vec3 position, const Quat& rotation) {
    AddOrReplace(DecorationKey(ToText(uniqueId)), std::make_shared<DecorationFurnitureRecord>(
                                                      DecorationFurnitureRecord{decorationId, position, rotation}));
}

void DataSaver::RemoveDecoration(Ref<Furniture> furniture) {
    if (!furniture || furniture->FurnitureId() == -1)
        return;
    // The sibling index, not the furniture id, names the record here, so it has to equal the
    // uniqueId given to SetDecorationData.
    const std::string name = ToText(furniture->Object().SiblingIndex());
    if (!data.Has(DecorationKey(name)))
        return;
    data.Remove(DecorationKey(name));

    // These pointers keep the records alive while the entry is cleared of its old numbers. Of 0, 1
    // and 2 without 0, the last two come back as 0 and 1.
    const Records<DecorationFurnitureRecord> remaining = GetDecorationsDatas();
    data.RemoveEntry("StoreDecorations", "StoreDecorationsData");
    for (int index = 0; const auto& record : remaining)
        data.Add(DecorationKey(ToText(index++)), record);
    SaveData(false);
}

void DataSaver::CheckIfWarehouseTableExistsElseCreateNew() {
    // Checked before each warehouse read or change: stock added to an empty table would make it
    // count as set up, and the default place would never be written.
    if (const auto* table = data.FindTable("Warehouse"); table && !table->IsEmpty())
        return;
    data.Add(PalletKey("WarehousePosition"), std::make_shared<Vec3>(Vec3{2, 0, -4}));
    data.Add(PalletKey("WarehouseRotation"), std::make_shared<Quat>(Quat::Euler(0, 90, 0)));
}

Records<WarehouseProductRecord> DataSaver::GetWarehouseStock(std::string_view entry) {
    CheckIfWarehouseTableExistsElseCreateNew();
    Records<WarehouseProductRecord> stock;
    if (const auto* values = data.FindEntry("Warehouse", entry)) {
        for (const auto& value : *values) {
            if (auto record = data.Find<WarehouseProductRecord>({"Warehouse", entry, value.first}))
                stock.push_back(std::move(record));
        }
    }
    return stock;
}

void DataSaver::ChangeWarehouseStock(std::string_view entry, std::string_view prefix, int id, int change) {
    CheckIfWarehouseTableExistsElseCreateNew();
    const std::string name = fmt::format("{}{}", prefix, id);
    const Key key{"Warehouse", entry, name};
    const auto stored = data.Find<WarehouseProductRecord>(key);
    // Counts of zero or less are not kept: 5 with a change of -5 drops the record, and so does 2
    // with -3. A missing record counts as 0.
    if (const int count = (stored ? stored->ProductCount : 0) + change; count > 0)
        AddOrReplace(key, std::make_shared<WarehouseProductRecord>(WarehouseProductRecord{id, count}));
    else
        data.Remove(key);
}

Records<WarehouseProductRecord> DataSaver::GetWarehouseProducts() {
    return GetWarehouseStock("WarehouseProducts");
}

Records<WarehouseProductRecord> DataSaver::GetWarehouseFurniture() {
    return GetWarehouseStock("WarehouseFurniture");
}

void DataSaver::AddWarehouseProduct(int id, int count) {
    ChangeWarehouseStock("WarehouseProducts", "Product_", id, count);
}

void DataSaver::AddWarehouseFurniture(int id, int count) {
    ChangeWarehouseStock("WarehouseFurniture", "Furniture_", id, count);
}

std::pair<Vec3, Quat> DataSaver::GetWarehouseObjectPositionAndRotation() {
    CheckIfWarehouseTableExistsElseCreateNew();
    return {*Stored<Vec3>(PalletKey("WarehousePosition")), *Stored<Quat>(PalletKey("WarehouseRotation"))};
}

void DataSaver::SetWarehouseObjectPositionAndRotation(Vec3 position, const Quat& rotation) {
    CheckIfWarehouseTableExistsElseCreateNew();
    Replace(PalletKey("WarehousePosition"), position);
    Replace(PalletKey("WarehouseRotation"), rotation);
}

int DataSaver::GetWarehousePositionRestartValue() {
    CheckIfWarehouseTableExistsElseCreateNew();
    return *Stored<int>(PalletKey("PosRestartValue"));
}

void DataSaver::SetWarehousePositionRestartValue(int value) {
    CheckIfWarehouseTableExistsElseCreateNew();
    Replace(PalletKey("PosRestartValue"), value);
}

} // namespace game
