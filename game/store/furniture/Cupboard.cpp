/*
 * Joins the shelves of all groups into one flat list and works on that list to take back units and
 * restore saved rows. Fire is passed on to an optional component, without which the cupboard
 * cannot burn.
 */
#include "game/store/furniture/Cupboard.h"

#include "game/core/catalogue/FurnitureData.h"
#include "game/core/catalogue/ProductData.h"
#include "game/core/catalogue/ProductManager.h"
#include "game/core/save/DataSaver.h"
#include "game/store/checkout/ShopProduct.h"
#include "game/store/furniture/Shelf.h"
#include "game/store/furniture/ShelvesList.h"
#include "game/store/upkeep/FireComponent.h"

namespace game {

void Cupboard::Describe(TypeBuilder<Cupboard>& type) {
    type.Base<Furniture>()
        .Field("shelvesParts", &Cupboard::shelvesParts)
        .Field("fireComponent", &Cupboard::fireComponent);
}

// The order is group by group: with groups of 3 and 2 shelves, index 3 is the first shelf of the
// second group. Reordering the groups would put saved goods on other shelves.
void Cupboard::OnCreated() {
    Furniture::OnCreated();
    for (const Ref<ShelvesList>& group : shelvesParts)
        std::ranges::copy(group->Shelves(), std::back_inserter(allShelves));
}

StorageType Cupboard::GetStoredType() const {
    return GetFurnitureData()->StorageType();
}

bool Cupboard::HasProducts() const {
    return std::ranges::any_of(allShelves, &Shelf::HasProducts);
}

std::vector<std::shared_ptr<ProductData>> Cupboard::GetAvailableProducts() const {
    std::vector<std::shared_ptr<ProductData>> available;
    for (const Ref<ShelvesList>& group : shelvesParts)
        std::ranges::copy(group->GetAvailableProducts(), std::back_inserter(available));
    return available;
}

bool Cupboard::TryPlaceProductOnAnyShelf(Ref<ShopProduct> unit) {
    return TryPlaceProduct(unit, false);
}

bool Cupboard::TryPlaceProductBesideItsKind(Ref<ShopProduct> unit) {
    return TryPlaceProduct(unit, true);
}

// The first shelf in list order that accepts the unit gets it. A shelf may still refuse in
// Receive, and then the search goes on. The unit is made visible only once it has a place; on
// false its visibility is left as it was.
bool Cupboard::TryPlaceProduct(Ref<ShopProduct> unit, bool onlyBesideItsKind) {
    for (const Ref<Shelf>& shelf : allShelves) {
        if (onlyBesideItsKind && !shelf->HasProducts())
            continue;
        if (shelf->CanPlaceProduct(*unit) && shelf->Receive(unit, Object().Position().y)) {
            unit->Object().SetActive(true);
            return true;
        }
    }
    return false;
}

void Cupboard::AddProducts(int productId, int count, int shelfIndex) {
    if (const auto product = ProductManager::Instance()->GetProductData(productId))
        SpawnOnShelv(product, shelfIndex, count);
}

void Cupboard::SpawnOnShelv(const std::shared_ptr<ProductData>& product, int shelfIndex, int count) {
    // With 5 shelves the valid indices are 0 to 4. Any other is logged and its goods are not
    // spawned.
    if (shelfIndex < 0 || shelfIndex >= std::ssize(allShelves))
        return LogError("Saved product {} is on shelf {}, which {} does not have", product->ProductId(), shelfIndex,
                        Object().Name());
    allShelves[shelfIndex]->SpawnInitialProducts(product, count);
}

void Cupboard::SaveData(bool force) {
    DataSaver::Instance()->SaveShelf(*this, force);
}

bool Cupboard::IsBurning() const {
    return fireComponent && fireComponent->IsBurning();
}

void Cupboard::SetOnFire() {
    if (RequireFireComponent())
        fireComponent->SetOnFire();
}

void Cupboard::ExtinguishFire() {
    if (RequireFireComponent())
        fireComponent->ExtinguishFire();
}

// Guards both fire calls: without the component they log an error and do nothing more, whereas
// IsBurning quietly answers false.
bool Cupboard::RequireFireComponent() const {
    if (!fireComponent)
        LogError("This cupboard cannot catch fire! Cupboard: {}", Object().Name());
    return CanCatchFire();
}

} // namespace game
