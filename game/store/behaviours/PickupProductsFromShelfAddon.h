#pragma once

#include "game/core/Vocabulary.h"

namespace game {

class Cardbox;
class InteractionSystem;
class Shelf;
class ShopProduct;

/// Takes a unit from a shelf back into a box.
class PickupProductsFromShelfAddon {
public:
    static Event<Ref<ShopProduct>>& PickedUpProduct();

    /// The hands are empty, or hold an open box that the unit fits into.
    static bool CheckCanGetProductFromThisShelf(const ShopProduct& product, InteractionSystem& system);
    /// With empty hands it goes into a new box. False when it lies on no shelf.
    static bool TryPickupProductFromShelf(ShopProduct& product);

    /// Both may be none.
    static Ref<Shelf> FindProductShelf(const ShopProduct& product);
    static Ref<SceneObject> FindFirstFreeSpot(const Cardbox& box);
};

} // namespace game
