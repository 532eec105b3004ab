/*
 * Keeps the lists of cupboards, checkouts and decorations, and runs what concerns the shop as a
 * whole: open state, size, stock and looks. The scene's cupboards and checkouts are collected on
 * creation, while the saved open state, shop name and sections are applied later, when the data
 * saver reports its data loaded. Units that come back from customers or counters try the shelves
 * first and end as a count in the warehouse if none takes them. Furniture placed or removed during
 * play must be reported here, since the searches and stock queries read these lists and not the
 * scene.
 */
#include "game/store/world/Supermarket.h"

#include "engine/navigation/Navigation.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/tween/PoseTweens.h"
#include "game/core/catalogue/ProductData.h"
#include "game/core/catalogue/ProductManager.h"
#include "game/core/catalogue/SectionData.h"
#include "game/core/flow/Hub.h"
#include "game/core/save/DataSaver.h"
#include "game/store/checkout/Checkout.h"
#include "game/store/checkout/ShopProduct.h"
#include "game/store/fixtures/OpenShop.h"
#include "game/store/furniture/Cupboard.h"
#include "game/store/furniture/DecorationObject.h"
#include "game/store/furniture/ShelvesList.h"
#include "game/store/upkeep/FireSprinklersController.h"

namespace game {
namespace {

// One wall renderer carries both faces as two material slots, so the outside and the inside can be
// painted apart.
constexpr int ExteriorSlot = 0;
constexpr int InteriorSlot = 1;

// Gives one shared material to the same slot of each renderer; the other slots keep theirs.
void Paint(const std::vector<Ref<engine::MeshRenderer>>& renderers, int slot,
           const std::shared_ptr<engine::Material>& material) {
    for (const Ref<engine::MeshRenderer>& renderer : renderers)
        renderer->SetMaterial(slot, material);
}

} // namespace

void Supermarket::Describe(TypeBuilder<Supermarket>& type) {
    type.Field("cupboardsParent", &Supermarket::cupboardsParent)
        .Field("checkoutsParent", &Supermarket::checkoutsParent)
        .Field("navMesh", &Supermarket::navMesh)
        .Field("allSections", &Supermarket::allSections)
        .Field("movableWall", &Supermarket::movableWall)
        .Field("baseWallPos", &Supermarket::baseWallPos)
        .Field("nextMovePos", &Supermarket::nextMovePos)
        .Field("openBadge", &Supermarket::openBadge)
        .Field("fireSprinklers", &Supermarket::fireSprinklers)
        .Field("loudspeakers", &Supermarket::loudspeakers)
        .Field("buildingWalls", &Supermarket::buildingWalls)
        .Field("buildingFloors", &Supermarket::buildingFloors)
        .Field("buildingCellings", &Supermarket::buildingCellings)
        .Field("buildingBillboard", &Supermarket::buildingBillboard)
        .Field("buildingExteriorWall", &Supermarket::buildingExteriorWall)
        .Field("shopNameText", &Supermarket::shopNameText);
}

void Supermarket::OnCreated() {
    // A snapshot of the children at this moment. Later pieces enter through
    // AddNewFurnitureIfNeeded and leave through RemoveFurniture.
    cupboards = cupboardsParent->GetAllInChildren<Cupboard>();
    checkouts = checkoutsParent->GetAllInChildren<Checkout>();
    // The saved values are read in the handler and not here, because they count only once loading
    // is done.
    DataSaver::OnDataLoaded() += {this, &Supermarket::OnDataLoaded};
    // Loudspeakers start hidden and appear after a later call with true.
    SetLoudspeakersVisibility(false);
}

void Supermarket::OnDataLoaded() {
    // Sets the field directly and not through SetOpen, so loading neither stores the value again
    // nor raises OnOpenedChanged. The badge is therefore turned by hand on the next line.
    opened = DataSaver::Instance()->GetShopOpen();
    openBadge->ShowOpened(opened);
    UpdateShopText();
    Hub().InitSections(allSections);
}

void Supermarket::SaveData(bool force) {
    // The cupboards go first so that the forced write below comes after all of them. Without
    // force, nothing beyond their own saving happens here.
    for (const Ref<Cupboard>& cupboard : cupboards)
        cupboard->SaveData(false);
    if (force)
        DataSaver::Instance()->SaveData(false);
}

// Field and saved flag change before the event, so a listener that asks either one sees the new
// state. The badge is left alone; Close turns it too. There is no check for an unchanged value, so
// a repeated call raises the event again.
void Supermarket::SetOpen(bool open) {
    opened = open;
    DataSaver::Instance()->SetShopOpen(open);
    OnOpenedChanged(open);
}

void Supermarket::Close() {
    SetOpen(false);
    openBadge->ShowOpened(false);
}

// The navigation flag counts only for an immediate move; the sliding move rebuilds the surface in
// any case. OnNewSectionBought is raised only by the sliding move, so restoring a size at once
// does not announce a purchase.
void Supermarket::UpdateSize(bool immediate, bool updateNavMesh) {
    const auto sections = static_cast<float>(DataSaver::Instance()->GetStoreEnlargements());
    // The two markers set the step for one section, and the unclamped blend carries on past the
    // second. With markers at 0 and 4 on an axis, 3 sections put the wall at 12; a clamped blend
    // would stop at 4.
    const Vec3 target = base::LerpUnclamped(baseWallPos->Position(), nextMovePos->Position(), sections);
    // A slide still under way would otherwise go on moving the wall towards its former target.
    engine::KillTweens(*movableWall);
    if (immediate) {
        movableWall->SetPosition(target);
        if (updateNavMesh)
            UpdateNavmesh();
        return;
    }
    engine::TweenPosition(movableWall, target, 1);
    // The slide takes 1 and the rebuild waits 1.2, so the surface is built around the wall at
    // rest. The call returns at once, and the event below is raised while the old surface is still
    // in use.
    UpdateNavmeshAfter(1.2f);
    OnNewSectionBought();
}

void Supermarket::UpdateNavmesh() {
    navMesh->Build();
}

Routine Supermarket::UpdateNavmeshAfter(float seconds) {
    co_await Seconds(seconds);
    UpdateNavmesh();
}

void Supermarket::AddNewFurnitureIfNeeded(Ref<Furniture> piece) {
    // Adding a piece twice changes nothing, and a piece that is neither a cupboard nor a
    // decoration passes through both tests untouched. A new cupboard is also moved under the
    // cupboards' parent, where a fresh collection of its children finds it.
    if (const auto cupboard = piece.As<Cupboard>(); cupboard && std::ranges::count(cupboards, cupboard) == 0) {
        cupboard->Object().SetParent(cupboardsParent);
        cupboards.push_back(cupboard);
    }
    if (const auto ornament = piece.As<DecorationObject>(); ornament && std::ranges::count(decorations, ornament) == 0)
        decorations.push_back(ornament);
}

void Supermarket::RemoveFurniture(Ref<Furniture> piece) {
    // A piece of the other type casts to null, and since AddNewFurnitureIfNeeded stores no null,
    // that erase removes nothing. Both lines can thus run without asking for the type.
    std::erase(cupboards, piece.As<Cupboard>());
    std::erase(decorations, piece.As<DecorationObject>());
}

Ref<Cupboard> Supermarket::FindShelfById(int furnitureIndex) const {
    // Takes the first match in list order, so two cupboards with one index would hide the second.
    const auto found = std::ranges::find(cupboards, furnitureIndex, &Cupboard::FurnitureId);
    return found != cupboards.end() ? *found : nullptr;
}

bool Supermarket::HasCupboardOfType(StorageType type) const {
    return std::ranges::count(cupboards, type, &Cupboard::GetStoredType) > 0;
}

std::vector<std::shared_ptr<ProductData>> Supermarket::GetAvailableProducts() const {
    std::vector<std::shared_ptr<ProductData>> available;
    for (const Ref<Cupboard>& cupboard : cupboards) {
        for (const auto& product : cupboard->GetAvailableProducts()) {
            // Compares shared pointers, so the same product object is listed once, in the order
            // first met: cupboards with A, B and B, C give A, B, C. The search is linear for each
            // product.
            if (std::ranges::count(available, product) == 0)
                available.push_back(product);
        }
    }
    return available;
}

std::vector<Ref<ShelvesList>> Supermarket::GetFullCupboardParts() const {
    std::vector<Ref<ShelvesList>> stocked;
    // Parts are judged one by one: a cupboard with one stocked part and one empty part adds only
    // the stocked one.
    for (const Ref<Cupboard>& cupboard : cupboards)
        std::ranges::copy_if(cupboard->ShelvesParts(), std::back_inserter(stocked), &ShelvesList::HasProducts);
    return stocked;
}

bool Supermarket::PlaceProductOnShelf(Ref<ShopProduct> unit) {
    // Outline and interaction go off before a shelf is sought, and stay off when the result is
    // false; the caller then still has the unit to deal with.
    unit->ShowOutline(false);
    unit->SetCanInteract(false);
    // Cupboards are tried in list order and the search stops at the first that takes the unit, so
    // it is never placed twice.
    return std::ranges::any_of(cupboards, [&](auto& cupboard) { return cupboard->TryPlaceProductOnAnyShelf(unit); });
}

void Supermarket::MoveClientBoughtProductsBackToCupboards(const std::vector<Ref<ShopProduct>>& units) {
    for (const Ref<ShopProduct>& unit : units) {
        // The null test must come first, as PlaceProductOnShelf uses the unit at once. Null
        // entries are skipped without a warehouse count.
        if (!unit || PlaceProductOnShelf(unit))
            continue;
        // The product id is read from the unit, so this has to come before the unit is destroyed.
        // One unit becomes a count of 1.
        DataSaver::Instance()->AddWarehouseProduct(unit->GetProductData()->ProductId(), 1);
        unit->DestroyProduct();
    }
}

void Supermarket::MoveProductsBackToCupboardsFromCheckouts() {
    for (const Ref<Checkout>& checkout : checkouts)
        MoveClientBoughtProductsBackToCupboards(checkout->ClearCounter());
}

void Supermarket::ReturnGoodsLeftWithCustomers() {
    // A copy, so cutting it down below leaves the saver's own list as it was.
    std::vector<int> productIds = DataSaver::Instance()->GetGoodsWithCustomers();
    if (productIds.empty())
        return;
    // No store holds more customers with full baskets; a damaged file is not let spawn units without end.
    constexpr std::size_t MostUnits = 1'000;
    // With 1,200 ids, the first 1,000 are kept and the last 200 dropped. The log line comes before
    // the resize so that it shows the full number.
    if (productIds.size() > MostUnits) {
        LogError("The save holds {} units with customers; only the first {} come back.", productIds.size(), MostUnits);
        productIds.resize(MostUnits);
    }
    // Lives to the end of the function and so spans the warehouse additions as well as the final
    // save.
    const DataSaver::Transaction transaction;
    std::vector<Ref<ShopProduct>> units;
    for (const int productId : productIds) {
        // An id for which the product manager returns no data is skipped, and the rest still come
        // back.
        if (const auto product = ProductManager::Instance()->GetProductData(productId))
            units.push_back(ProductManager::Instance()->SpawnProduct(product));
    }
    // The file does not say which shelf each unit came from, but a row of its product is where the player keeps it;
    // a row that the player had left empty is not to fill up with it.
    std::erase_if(units, [this](const Ref<ShopProduct>& unit) {
        // Repeated here because a unit placed in this pass never reaches PlaceProductOnShelf,
        // which does the same.
        unit->ShowOutline(false);
        unit->SetCanInteract(false);
        // True means placed, which takes the unit off the list. Of five units with three placed
        // here, two go on to the general search below.
        return std::ranges::any_of(cupboards,
                                   [&](auto& cupboard) { return cupboard->TryPlaceProductBesideItsKind(unit); });
    });
    // Only leftovers arrive here; they take any shelf with room, or else count as warehouse stock.
    MoveClientBoughtProductsBackToCupboards(units);
    // The same write takes in that nobody holds them any longer.
    DataSaver::Instance()->SaveData(false);
}

void Supermarket::SpawnTestProducts(const std::shared_ptr<ProductData>& product) {
    cupboards = cupboardsParent->GetAllInChildren<Cupboard>();
    // Throws std::out_of_range when there is no cupboard. The shelf index counts from zero, so 1
    // is the second shelf.
    cupboards.at(0)->SpawnOnShelv(product, 1, product->AmountInBox());
}

Ref<Checkout> Supermarket::GetBestCheckout(Vec3) const {
    // Among equal queues the first in the list wins: lengths 2, 1, 1 pick the second checkout.
    // With no checkouts the result is the end iterator, which must be tested before it is
    // dereferenced.
    const auto best = std::ranges::min_element(checkouts, {}, &Checkout::GetQueueLength);
    return best == checkouts.end() || (*best)->HasMaxQueue() ? nullptr : *best;
}

void Supermarket::CancelPayments() {
    for (const Ref<Checkout>& checkout : checkouts)
        checkout->CancelPayment();
}

void Supermarket::ChangeWall(const std::shared_ptr<engine::Material>& material, bool areInteriorWalls) {
    Paint(buildingWalls, areInteriorWalls ? InteriorSlot : ExteriorSlot, material);
}

void Supermarket::ChangeFloor(const std::shared_ptr<engine::Material>& material) {
    Paint(buildingFloors, 0, material);
}

void Supermarket::ChangeCellings(const std::shared_ptr<engine::Material>& material) {
    Paint(buildingCellings, 0, material);
}

void Supermarket::ChangeExterior(const std::shared_ptr<engine::Material>& material) {
    // False selects the outer slot, so the inside faces of the walls keep their material while the
    // billboard and the separate exterior wall follow the outside.
    ChangeWall(material, false);
    Paint({buildingBillboard, buildingExteriorWall}, 0, material);
}

void Supermarket::UpdateShopText(std::string_view text) {
    shopNameText->SetText(text);
}

void Supermarket::UpdateShopText() {
    UpdateShopText(DataSaver::Instance()->GetShopName());
}

void Supermarket::SetLoudspeakersVisibility(bool visible) {
    for (const Ref<SceneObject>& loudspeaker : loudspeakers)
        loudspeaker->SetActive(visible);
}

} // namespace game
