#pragma once

#include "app/wiring/Boot.h"
#include "engine/scene/Scene.h"
#include "game/core/catalogue/FurnitureData.h"
#include "game/core/catalogue/ProductData.h"
#include "game/core/catalogue/ProductManager.h"
#include "game/core/flow/GameManager.h"
#include "game/core/save/DataSaver.h"
#include "game/store/cardboxes/CardboxGeneral.h"
#include "game/store/furniture/Cupboard.h"
#include "game/store/furniture/FurnitureManager.h"
#include "game/store/furniture/Shelf.h"
#include "game/store/interaction/InteractionSystem.h"
#include "game/store/world/Environment.h"
#include "game/store/world/Supermarket.h"
#include "tests/support/Program.h"

#include <gtest/gtest.h>

namespace game {

/// The shipped game, past its welcome and its tutorial, with the starter furniture and no boxes.
class StockTest : public testing::Test {
protected:
    // Catalogue ids.
    static constexpr int Apples = 1, Bread = 2, Cereal = 3, Milk = 11;
    static constexpr int NarrowShelf = 101, Fridge = 104;

    StockTest();

    static DataSaver& Save() { return *DataSaver::Instance(); }
    static Environment& World() { return *Environment::Instance(); }
    static Supermarket& Building() { return *World().GetSupermarket(); }
    static InteractionSystem& Hands() { return *InteractionSystem::Instance(); }
    static std::shared_ptr<ProductData> Product(int id) { return ProductManager::Instance()->GetProductData(id); }
    static std::shared_ptr<FurnitureData> Piece(int id) {
        return FurnitureManager::Instance()->GetFurnitureDataById(id);
    }
    /// The first starter cupboard of that kind.
    static Ref<Cupboard> StarterCupboard(StorageType type);
    /// The action buttons on the screen.
    static std::vector<ActionType> Buttons();
    static bool Offers(ActionType type) { return std::ranges::count(Buttons(), type) > 0; }
    /// Units of a product in the warehouse.
    static int Stored(int productId);

    /// Quits unless the program was killed, and plays on from the save.
    void Restart();
    /// A box on the floor there.
    Ref<CardboxGeneral> DropBox(const GeneralProduct& contents, int count, Vec3 position);
    /// Gives the player a full box, wherever they stand.
    Ref<CardboxGeneral> HoldBox(const std::shared_ptr<GeneralProduct>& contents);
    void Press(ActionType button);
    /// Aims at the point and touches it.
    void Touch(Vec3 point, double holdSeconds = 0);
    /// Walks up to the shelf and aims at its front edge, clear of the goods and the price.
    Vec3 Face(const Shelf& shelf);
    /// Stands there and looks level along the direction.
    void Stand(Vec3 place, Vec3 direction);
    /// Opens a box of it and waits for the piece to follow the player.
    Ref<Furniture> Unpack(int furnitureId);

    test::Program program{app::Boot};
};

} // namespace game
