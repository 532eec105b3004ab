#pragma once

#include "game/store/interaction/Interactable.h"

namespace engine {
class Collider;
}

namespace game {

class Checkout;
class ProductData;

/// One unit of a product, on its way from a box over a shelf and a customer's bag to the counter.
class ShopProduct : public Interactable {
public:
    enum class Location { InCardbox = 0, OnShelf = 1, InClientBag = 2, OnCheckout = 3 };

    static void Describe(TypeBuilder<ShopProduct>& type);

    const std::shared_ptr<ProductData>& GetProductData() const { return productData; }
    void SetProductData(std::shared_ptr<ProductData> value) { productData = std::move(value); }

    Location GetLocation() const { return location; }
    void SetLocation(Location value) { location = value; }
    /// The place it takes up in a box or on a shelf; none anywhere else.
    Ref<SceneObject> MySpot() const { return mySpot; }
    void SetSpot(Ref<SceneObject> spot) { mySpot = spot; }

    /// Becomes a child of the anchor and jumps there. Without enableCollider the collider stays as it is.
    void PlaceOnSpot(Ref<SceneObject> anchor, Location next, float jumpHeight, bool immediate, bool enableCollider);
    /// Glides into a customer's hand or bag.
    void MoveTo(Ref<SceneObject> anchor, float seconds, bool hideAtEnd);
    void SetColliderEnabled(bool enabled);
    void DestroyProduct() { Object().Destroy(); }

    /// Fixes the price at the one on the shelf now, so that a later change does not reach a customer's basket.
    void SetCurrentPrice();
    float GetCurrentPrice() const { return currentPrice; }

    void SetReadyForCheckout(Ref<Checkout> checkout, bool canBeScanned);
    void SetCanBeScanned(bool canBeScanned);
    /// For a cashier. It does nothing until the unit has landed on the counter.
    void TryForceScanProduct();
    void HandleScanned();

    void OnInteractionAction(InteractionSystem& system) override;
    std::shared_ptr<ActionData> GetDefaultAction(InteractionSystem& system) override;
    bool CanBeInteracted(InteractionSystem& system) override;

private:
    void FindOutlineImpl() override;

    float jumpTime = 0.5f;      ///< Seconds.
    bool useOwnOutline = false; ///< The template brings an outline of its own.

    std::shared_ptr<ProductData> productData;
    float currentPrice = 0;
    Location location = Location::InCardbox;
    Ref<SceneObject> mySpot;
    Ref<Checkout> myCheckout;
    Ref<engine::Collider> collider;
};

} // namespace game
