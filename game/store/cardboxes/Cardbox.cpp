/*
 * Keeps the units of one product as real scene objects standing on the spots of the box, and lets
 * them be placed on shelves one at a time. The base class moves the lid and holds its state; this
 * class draws or hides the units to match. Units enter through AddUnit, both when a fresh box is
 * filled and when one is taken back from a shelf, and they leave through PlaceItem from the front
 * of the list. GetCanPlaceInfo explains a refusal in words, while PlaceItem relies on the shelf's
 * own answer.
 */
#include "game/store/cardboxes/Cardbox.h"

#include "engine/render/MeshRenderer.h"
#include "game/core/LocalizationManager.h"
#include "game/core/catalogue/FurnitureData.h"
#include "game/core/catalogue/ProductData.h"
#include "game/core/catalogue/ProductManager.h"
#include "game/store/behaviours/PickupProductsFromShelfAddon.h"
#include "game/store/checkout/ShopProduct.h"
#include "game/store/furniture/FurnitureManager.h"
#include "game/store/furniture/Shelf.h"
#include "game/store/interaction/InteractionSystem.h"
#include "game/store/sound/SoundEngine.h"
#include "game/ui/tutorial/TutorialManager.h"

namespace game {
namespace {

std::string Hint(std::string_view key) {
    return LocalizationManager::GetLocalizedString(key, false);
}

std::string Refusal(const std::string& text) {
    return std::string(TutorialManager::WrongColorPrefix) + text;
}

// Falls back to the name of the storage type when no furniture is found for it, so the refusal
// still names a place.
std::string NameOfHome(const ProductData& product) {
    const auto furniture = FurnitureManager::Instance()->GetFurnitureByType(product.StorageType(), true);
    return furniture ? Hint(furniture->GetName()) : base::NameOf(product.StorageType());
}

} // namespace

void Cardbox::Init(const std::shared_ptr<GeneralProduct>& product, int count) {
    CardboxGeneral::Init(product, count);
    // AddUnit spawns from prod, so it has to be set before the loop. The base Init has already
    // shut a box that has a lid, so its units start hidden.
    prod = std::dynamic_pointer_cast<ProductData>(product);
    // Stops at whichever runs out first: a count of 10 with 8 spots gives 8 units.
    for (int index = 0; index < count && index < std::ssize(Spots()); ++index)
        AddUnit(Spots()[index]);
}

void Cardbox::Open() {
    CardboxGeneral::Open();
    // The base class leaves the lid as it is when there is no animation, so the state is read
    // again instead of being taken for granted.
    if (IsOpened()) {
        hiding = {};
        ShowUnits(true);
    }
}

void Cardbox::Close() {
    CardboxGeneral::Close();
    if (!IsOpened())
        hiding = HideUnitsOnceShut();
}

// The units stay drawn until the closing clip ends, as they can be seen while the lid moves. The
// box may have been opened again during the wait, hence the second look at its state.
Routine Cardbox::HideUnitsOnceShut() {
    co_await Until([this] { return !IsLidMoving(); });
    if (!IsOpened())
        ShowUnits(false);
}

void Cardbox::ShowUnits(bool shown) {
    for (const Ref<ShopProduct>& unit : products)
        ShowUnit(*unit, shown);
}

void Cardbox::ShowUnit(ShopProduct& unit, bool shown) {
    for (const Ref<engine::MeshRenderer>& renderer : unit.Object().GetAllInChildren<engine::MeshRenderer>())
        renderer->SetEnabled(shown);
}

std::shared_ptr<GeneralProduct> Cardbox::GetProductData() const {
    return prod;
}

// Needs a free spot, because AddUnit reads the position of the one it is given. The product is set
// first since the new unit is spawned from it, and the pictures are printed anew because an empty
// box may have held something else.
void Cardbox::AddProductInstant(const std::shared_ptr<ProductData>& product) {
    prod = product;
    ShowContents(*prod);
    AddUnit(PickupProductsFromShelfAddon::FindFirstFreeSpot(*this));
}

void Cardbox::AddUnit(Ref<SceneObject> spot) {
    const Ref<ShopProduct> unit = ProductManager::Instance()->SpawnProduct(prod);
    unit->SetColliderEnabled(false);
    unit->Object().SetParent(spot, false);
    // Each unit stands at its own spot but takes the rotation of the first one, so they all face
    // the same way.
    unit->Object().SetPose(spot->Position(), Spots().front()->Rotation());
    unit->SetLocation(ShopProduct::Location::InCardbox);
    unit->SetSpot(spot);
    products.push_back(unit);
    // A unit that is added to a closed box has to start hidden, like the others in it.
    ShowUnit(*unit, IsOpened());
}

std::string Cardbox::GetInfo(InteractionSystem&) {
    if (products.empty())
        return Hint("HINT_THROW_THE_BOX_TO_TRASH");
    return IsOpened() ? prod->GetDestinationLabel() : Hint("HINT_OPEN_THE_BOX");
}

Actions Cardbox::GetAvailableActions(InteractionSystem& system) {
    Actions actions = CardboxGeneral::GetAvailableActions(system);
    if (IsOpened() && HasProducts() && system.GetCurrentShelf())
        actions.insert(actions.begin(), system.GetAction(ActionType::PLACE));
    return actions;
}

std::string Cardbox::GetCanPlaceInfo(Ref<Shelf> shelf) {
    if (products.empty())
        return Hint("HINT_NO_MORE_PRODUCTS");
    // Space is checked before the product is compared, so a shelf without a next spot gives this
    // answer first. The wrong sound belongs only to the refusals further down.
    if (!shelf->GetNextSpot(*prod))
        return Refusal(Hint("HINT_NO_MORE_SPACE"));
    if (shelf->CanPlaceProduct(*products.front()))
        return {};

    SoundEngine::Instance()->PlayClip(UIClipType::WRONG);
    // A shelf with goods on it refuses because of what it holds; for an empty one the text names
    // where the product belongs.
    if (shelf->HasProducts())
        return Refusal(Hint("HINT_MUST_BE_SAME"));
    return Refusal(LocalizationManager::GetLocalizedString("HINT_CANNOT_PLACE", NameOfHome(*prod)));
}

void Cardbox::PlaceItem(Ref<Shelf> shelf) {
    // The unit leaves the list only once the shelf has taken it, so a refused unit stays in the
    // box and is tried again next time. Erasing the first makes the following unit the next to go.
    if (!products.empty() && shelf->Receive(products.front(), Object().Position().y))
        products.erase(products.begin());
}

} // namespace game
