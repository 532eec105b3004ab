#pragma once

#include "game/core/Vocabulary.h"

namespace game {
class Cupboard;
class Furniture;
class GeneralProduct;
} // namespace game

/// Short cuts that give a running game the store that a player builds over weeks, through the game's own code.
/// The benchmark and the screenshots start from such a store.
namespace fitout {

/// Every section bought. The building grows at the next start.
void BuyEverySection();
/// A new piece of the catalogue put down where it stands, as the game puts down a piece that the player placed:
/// saved, counted by the building and walked around. The yaw is in degrees.
base::Ref<game::Furniture> Place(int furnitureId, base::Vec3 position, float yaw);
/// Each shelf filled with a full box of one product of the cupboard's kind, priced at the market price.
void Stock(game::Cupboard& cupboard);
/// Full boxes of the product set down apart, row after row, on the store's floor and then on the pavement, and when
/// both are taken, stacked on those within reach; saved as the game saves boxes. Returns how many found a place.
int SetDownBoxes(const std::shared_ptr<game::GeneralProduct>& product, int count);

} // namespace fitout
