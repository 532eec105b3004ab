/*
 * Keeps the stock of one shelf board, where each unit claims a spot from a layout that suits the
 * product. The first unit in fixes the product, the layout and the price label, and taking out the
 * last one clears the product and the label, so the shelf must be empty before it can change
 * product. Receive takes in a single unit and saves; SpawnInitialProducts rebuilds saved stock
 * without saving. Long presses are passed on to the cupboard, which moves as a whole.
 */
#include "game/store/furniture/Shelf.h"

#include "game/core/catalogue/FurnitureData.h"
#include "game/core/catalogue/ProductData.h"
#include "game/core/catalogue/ProductManager.h"
#include "game/core/save/DataSaver.h"
#include "game/store/cardboxes/Cardbox.h"
#include "game/store/checkout/PriceLabel.h"
#include "game/store/checkout/ShopProduct.h"
#include "game/store/furniture/Cupboard.h"
#include "game/store/furniture/ShelfPlacing.h"
#include "game/store/interaction/InteractionSystem.h"
#include "game/store/world/Environment.h"

namespace game {
namespace {

/// A unit that starts lower than this hops higher, to clear the edge of the shelf.
constexpr float EasyReach = 1.2f;
// Step 11 still shows no hint; step 12 is the first that can.
constexpr int LastStepWithoutMoveHint = 11;

} // namespace

void Shelf::Describe(TypeBuilder<Shelf>& type) {
    type.Base<Interactable>()
        .Field("surface", &Shelf::surface)
        .Field("productPricePosition", &Shelf::productPricePosition);
}

void Shelf::OnCreated() {
    Interactable::OnCreated();
    cupboard = Object().GetInParent<Cupboard>();
    shelfPlacings = Object().GetAll<ShelfPlacing>();
}

bool Shelf::HasProductsToBuy() const {
    // currentProductType is null on an empty shelf, so the stock must be checked first.
    return HasProducts() && currentProductType->HasAvailablePrice();
}

void Shelf::DetermineSpots(ShelfPlacingType type) {
    const auto match = std::ranges::find(shelfPlacings, type, [](auto& each) { return each->PlacingType(); });
    // at(0) throws on a shelf without a ShelfPlacing, so at least one is needed.
    productSpots = (match != shelfPlacings.end() ? *match : shelfPlacings.at(0))->Spots(surface);
}

Ref<SceneObject> Shelf::GetNextSpot(const ProductData& product) {
    if (products.empty())
        DetermineSpots(product.ShelfPlacingType());
    for (const Ref<SceneObject>& spot : productSpots) {
        // A spot is taken while a unit in products names it, so gaps are filled first: with spots
        // 0 to 3 stocked and the unit on 1 removed, the next unit goes to 1.
        if (std::ranges::none_of(products, [&](auto& unit) { return unit->MySpot() == spot; }))
            return spot;
    }
    return {};
}

bool Shelf::CanPlaceProduct(const ShopProduct& unit) const {
    return unit.GetProductData()->StorageType() == cupboard->GetStoredType() &&
           (!currentProductType || currentProductType == unit.GetProductData());
}

float Shelf::GetJumpHeight() const {
    return cupboard->GetFurnitureData()->ProductJumpHeight();
}

// Does not ask whether the product belongs here; CanPlaceProduct answers that beforehand. On a
// full shelf it returns before the unit is booked in, so the unit stays with the caller.
bool Shelf::Receive(Ref<ShopProduct> unit, float fromHeight) {
    const Ref<SceneObject> spot = GetNextSpot(*unit->GetProductData());
    if (!spot)
        return false;
    AddProduct(unit, true);
    // From a height of 0.8 the hop gains (1.2 - 0.8) * 0.5 = 0.2 on top of the furniture's own
    // jump height; from 1.2 or above it gains nothing.
    const float height = std::max(0.0f, (EasyReach - fromHeight) * 0.5f) + GetJumpHeight();
    unit->PlaceOnSpot(spot, ShopProduct::Location::OnShelf, height, false, true);
    return true;
}

void Shelf::AddProduct(Ref<ShopProduct> unit, bool save) {
    if (products.empty()) {
        currentProductType = unit->GetProductData();
        DetermineSpots(currentProductType->ShelfPlacingType());
        ShowPrice(currentProductType);
    }
    products.push_back(unit);
    if (save)
        cupboard->SaveData(false);
}

void Shelf::RemoveProduct(Ref<ShopProduct> unit) {
    std::erase(products, unit);
    if (products.empty()) {
        // RemovePrice unregisters the label under currentProductType, so it must run before that
        // is cleared.
        RemovePrice();
        currentProductType = nullptr;
    }
    cupboard->SaveData(false);
}

Ref<ShopProduct> Shelf::RemoveLastProduct() {
    if (products.empty())
        return {};
    const Ref<ShopProduct> unit = products.back();
    RemoveProduct(unit);
    return unit;
}

void Shelf::SpawnInitialProducts(const std::shared_ptr<ProductData>& product, int count) {
    if (currentProductType && currentProductType != product)
        return LogError("Saved product {} is on a shelf that holds another: {}", product->ProductId(), Object().Path());

    for (int placed = 0; placed < count; ++placed) {
        const Ref<SceneObject> spot = GetNextSpot(*product);
        if (!spot)
            return LogError("Saved count {} of product {} is cut to {}: {}", count, product->ProductId(), placed,
                            Object().Path());
        const Ref<ShopProduct> unit = ProductManager::Instance()->SpawnProduct(product);
        // Each unit must hold its spot before the next pass, or GetNextSpot would offer the same
        // one again.
        unit->PlaceOnSpot(spot, ShopProduct::Location::OnShelf, 0, true, true);
        AddProduct(unit, false);
    }
}

void Shelf::ShowPrice(const std::shared_ptr<ProductData>& product) {
    // The label is registered under the product it was made for, while RemovePrice unregisters it
    // under currentProductType, so callers must pass the shelf's current product. Later calls only
    // show the label and refresh its price.
    if (!priceLabel) {
        const Ref<SceneObject> label = Environment::Instance()->CreatePrice();
        label->SetParent(productPricePosition, false);
        priceLabel = label->Get<PriceLabel>();
        priceLabel->Init(this);
        Environment::Instance()->AddPriceLabel(product, priceLabel);
    }
    priceLabel->Object().SetActive(true);
    priceLabel->UpdatePrice(product->MyStorePrice(), !product->HasAvailablePrice());
}

void Shelf::RemovePrice() {
    if (!priceLabel)
        return;
    Environment::Instance()->RemovePriceLabel(currentProductType, priceLabel);
    std::exchange(priceLabel, {})->Object().Destroy();
}

bool Shelf::CanBeInteracted(InteractionSystem& system) {
    const Ref<Cardbox> box = system.CurrentGrabbedObject().As<Cardbox>();
    return box && box->IsOpened() && box->HasProducts();
}

std::shared_ptr<ActionData> Shelf::GetDefaultAction(InteractionSystem& system) {
    // Without an open box of goods in hand there is nothing to stock, so the shelf offers MOVE
    // instead.
    return CanBeInteracted(system) ? Interactable::GetDefaultAction(system) : system.GetAction(ActionType::MOVE);
}

void Shelf::OnInteractionAction(InteractionSystem&) {
    StartLongClickCheck();
}

bool Shelf::SupportsLongClick() {
    return cupboard->SupportsLongClick();
}

void Shelf::HandleLongClick() {
    InteractionSystem::Instance()->HandleLongClicked(cupboard);
}

// The hint teaches the long press once the tutorial is far enough, and only while a long press would move the shelf:
// with anything in hand it would not.
bool Shelf::ShouldDisplayLongClickInteractionHint() {
    return SupportsLongClick() && DataSaver::Instance()->GetTutorialStep() > LastStepWithoutMoveHint;
}

} // namespace game
