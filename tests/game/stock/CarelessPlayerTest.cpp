/*
 * Plays the stock part of the game with pseudo-random button presses, touches and key holds, and
 * checks after each step that the goods and furniture counted at the start are still all there.
 * The count adds up the live scene and the save, so an item moving from one to the other leaves
 * the totals alone. Each of the three rounds ends in a restart, after which the count must match
 * again.
 */
#include "engine/render/MeshRenderer.h"
#include "tests/game/stock/StockTest.h"

#include <gmock/gmock.h>
#include <random>

namespace game {
namespace {

class CarelessPlayer : public StockTest {
protected:
    /// Units of goods and pieces of furniture, wherever they are.
    static std::pair<int, int> Belongings() {
        int units = 0;
        // A standing cupboard is one piece, and a furniture box adds the pieces it holds, so
        // packing or unpacking a cupboard keeps the sum.
        int pieces = static_cast<int>(Building().GetCupboards().size());
        for (const Ref<CardboxGeneral>& box : World().GetAllCardboxes())
            (box->GetProductType() == ProductType::Furniture ? pieces : units) += box->GetProductsNumber();
        for (const Ref<Shelf>& shelf : engine::Scene::FindAll<Shelf>())
            units += static_cast<int>(shelf->Products().size());
        for (const auto& stock : Save().GetWarehouseProducts())
            units += stock->ProductCount;
        for (const auto& stock : Save().GetWarehouseFurniture())
            pieces += stock->ProductCount;
        return {units, pieces};
    }

    template <class List>
    auto AnyOf(const List& list) {
        // The list must not be empty, or this divides by zero; callers check first.
        return list[dice() % std::size(list)];
    }

    Vec3 AnyTarget() {
        if (const auto boxes = World().GetAllCardboxes();
            !Hands().CurrentGrabbedObject() && !boxes.empty() && dice() % 2)
            return engine::VisibleBounds(AnyOf(boxes)->Object()).Center();
        const auto shelves = engine::Scene::FindAll<Shelf>();
        return shelves.empty() ? Vec3()
                               : AnyOf(shelves)->Object().World().Point({0.1f, 0.03f, dice() % 2 ? -0.15f : 0.2f});
    }

    void DoSomething() {
        auto buttons = Buttons();
        // A sale would rightly shrink the belongings and break the comparison.
        std::erase(buttons, ActionType::SELL);
        // Rolls 0 to 5 press a button, 6 to 8 touch something and 9 walks. With no button to
        // press, the low rolls touch as well.
        if (const unsigned roll = dice() % 10; roll < 6 && !buttons.empty()) {
            Hands().PerformAction(AnyOf(buttons));
            // Waits 0 to 11 steps, so the next action can land in the middle of this one.
            program.Step(static_cast<int>(dice() % 12));
        } else if (roll < 9) {
            Touch(AnyTarget(), dice() % 5 ? 0 : 1.6);
        } else {
            program.HoldKey(AnyOf(std::array{"a", "d", "s"}), 0.2);
        }
    }

    // The fixed seed repeats the same choices in each run, so a reported round and step can be
    // reached again.
    std::minstd_rand dice{5};
};

TEST_F(CarelessPlayer, NeitherLosesNorDuplicatesAnything) {
    Save().SetProductPrice(Apples, 2);
    Save().SetProductPrice(Cereal, 4);
    StarterCupboard(StorageType::Shelf)->SpawnOnShelv(Product(Cereal), 2, 8);
    DropBox(*Product(Cereal), 8, {-1, 0, 4});
    DropBox(*Product(Apples), 12, {0, 0, 4});
    DropBox(*Piece(NarrowShelf), 1, {1, 0, 4});
    const auto owned = Belongings();
    std::set<ActionType> done;

    for (int round = 0; round < 3; ++round) {
        Hands().OnActionDone += [&](ActionType type) { done.insert(type); };
        program.WalkTo({0, 0, 2});
        for (int step = 0; step < 120; ++step) {
            try {
                DoSomething();
            } catch (const base::InvalidOperationError&) {
                // The target is out of view, or a window has the controls.
                GameManager::Instance()->ShowInGame();
            }
            ASSERT_EQ(Belongings(), owned) << "round " << round << ", step " << step;
        }
        Restart();
        ASSERT_EQ(Belongings(), owned) << "round " << round;
    }
    using enum ActionType;
    EXPECT_THAT(done, testing::IsSupersetOf({OPEN, THROW, PLACE, PACK}));
}

} // namespace
} // namespace game
