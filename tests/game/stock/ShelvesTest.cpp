/*
 * Plays through what can happen between a box, a shelf and the price label: carrying, opening,
 * placing, taking back, refusing, selling and restarting. Most tests set up stock either by a box
 * in the player's hands or by spawning units straight onto a shelf. They then step the program so
 * that aim, buttons and flying units catch up, and compare the shelf, the box and the screen.
 * Tests that restart read the shelves anew to see what the save has kept.
 */
#include "base/text/Text.h"
#include "engine/localisation/Localisation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/Layers.h"
#include "game/core/LocalizationManager.h"
#include "game/store/cardboxes/Cardbox.h"
#include "game/store/checkout/PriceLabel.h"
#include "game/store/checkout/ShopProduct.h"
#include "game/store/furniture/ShelvesList.h"
#include "tests/game/stock/StockTest.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using enum ActionType;
using testing::ElementsAre;
using testing::HasSubstr;

class Shelves : public StockTest {
protected:
    // Looked up on each call, so it gives the present shelf after a restart too. A Shelf& kept
    // from before a restart must not be used after it.
    static Shelf& Board(int index = 2) { return *StarterCupboard(StorageType::Shelf)->Shelves()[index]; }
};

TEST_F(Shelves, ABoxIsCarriedInEmptiedAndBinnedAndTheStockOutlastsARestart) {
    Product(Bread)->SetMyStorePrice(3);
    const Ref<CardboxGeneral> box = DropBox(*Product(Bread), 4, {0, 0, -2});
    // A box's position is at its foot, so the aim is raised to meet its side and not the floor.
    Touch(box->Object().Position() + Vec3::Up * 0.15f);
    EXPECT_THAT(Buttons(), ElementsAre(OPEN, THROW));
    Press(OPEN);
    Face(Board());
    EXPECT_THAT(Buttons(), ElementsAre(PLACE, CLOSE, THROW));
    for (int unit = 0; unit < 4; ++unit)
        Press(PLACE);
    // Placed units need time to reach their spots. Their heights are compared with the shelf's
    // only after that.
    program.StepSeconds(1);

    EXPECT_EQ(box->GetProductsNumber(), 0);
    ASSERT_EQ(Board().Products().size(), 4u);
    for (const Ref<ShopProduct>& unit : Board().Products())
        EXPECT_NEAR(unit->Object().Position().y, Board().Object().Position().y, 0.001f);
    const Ref<engine::Collider> label = Board().Object().GetInChildren<PriceLabel>()->Object().Get<engine::Collider>();
    // While the box is carried, the label on the shelf cannot be hit. It must be back once the box
    // is gone, which is checked after the binning.
    EXPECT_FALSE(label->IsEnabled());

    const Ref<SceneObject> bin = engine::Scene::Find("TrashBin");
    program.WalkTo(bin->Position() - Vec3::Forward * 2);
    Touch(bin->Position() + Vec3::Up * 0.6f);
    program.StepSeconds(0.5);
    // A Ref tests false once its object is destroyed, so this says that the bin has taken the box.
    EXPECT_FALSE(box);
    EXPECT_TRUE(label->IsEnabled());

    Restart();
    EXPECT_EQ(Board().Products().size(), 4u);
    EXPECT_THAT(Building().GetAvailableProducts(), ElementsAre(Product(Bread)));
    EXPECT_TRUE(World().GetAllCardboxes().empty());
}

TEST_F(Shelves, TheUnitsInABoxAreDrawnOnlyWhileItIsOpenAndOnceOnTheShelf) {
    // A unit counts as drawn when every renderer under it is among the active ones. The check for
    // emptiness comes first because all_of is true for an empty range.
    const auto drawn = [](const Ref<ShopProduct>& unit) {
        const auto& active = engine::MeshRenderer::AllActive();
        const auto renderers = unit->Object().GetAllInChildren<engine::MeshRenderer>();
        return !renderers.empty() && std::ranges::all_of(renderers, [&](const Ref<engine::MeshRenderer>& renderer) {
            return std::ranges::find(active, renderer.Get()) != active.end();
        });
    };
    const auto drawnInBox = [&](const CardboxGeneral& box) {
        // The list of units belongs to Cardbox, not to CardboxGeneral. As a cast to a reference,
        // this throws for a box of another kind.
        const auto& units = dynamic_cast<const Cardbox&>(box).Products();
        return int(std::ranges::count_if(units, drawn));
    };
    Product(Bread)->SetMyStorePrice(3);
    const Ref<CardboxGeneral> box = DropBox(*Product(Bread), 4, {0, 0, -2});
    EXPECT_EQ(drawnInBox(*box), 0);
    Touch(box->Object().Position() + Vec3::Up * 0.15f);
    Press(OPEN);
    EXPECT_EQ(drawnInBox(*box), 4);
    Face(Board());
    Press(PLACE);
    Press(CLOSE);
    // Short enough to catch the lid still moving: the 4 - 1 = 3 units left must stay visible until
    // it has shut, and be hidden two seconds later.
    program.StepSeconds(0.05);
    EXPECT_EQ(drawnInBox(*box), 3) << "while the lid comes down";
    program.StepSeconds(2);
    EXPECT_EQ(drawnInBox(*box), 0);
    ASSERT_EQ(Board().Products().size(), 1u);
    // The unit came out of a box that is now closed, but hiding the box's contents must not hide
    // what has left it.
    EXPECT_TRUE(drawn(Board().Products().front()));
    Press(OPEN);
    EXPECT_EQ(drawnInBox(*box), 3);
}

TEST_F(Shelves, TheLastUnitPlacedTakesThePlaceButtonWithIt) {
    Product(Apples)->SetMyStorePrice(2);
    Shelf& crate = *StarterCupboard(StorageType::WoodenBox)->Shelves()[0];
    const Ref<CardboxGeneral> box = DropBox(*Product(Apples), 2, {0, 0, -2});
    Touch(box->Object().Position() + Vec3::Up * 0.15f);
    Press(OPEN);
    const Vec3 edge = Face(crate);
    Press(PLACE);
    Press(PLACE);
    // Pressing a button can move the view off the crate, so the edge is aimed at again. Without
    // that, PLACE could be missing merely because no shelf is in view.
    program.AimAt(edge);
    program.Step(2);

    EXPECT_EQ(box->GetProductsNumber(), 0);
    EXPECT_THAT(Buttons(), ElementsAre(CLOSE, THROW));
}

TEST_F(Shelves, ACrateSeenPastTheDoorPostIsLetGoOfAndNotFilledOnceThePostStandsInTheWay) {
    Product(Apples)->SetMyStorePrice(2);
    const Shelf& crate = *StarterCupboard(StorageType::WoodenBox)->Shelves()[0];
    HoldBox(Product(Apples));
    Press(OPEN);
    // On the pavement beside the door, where the west post hides one end of the stand's first crate inside.
    engine::Scene::Find("Player")->SetPosition({-0.65f, 0, -0.87f});
    program.AimAt(crate.Object().Position());
    const Vec3 eye = engine::Camera::Main()->Object().Position();
    std::vector<Vec3> seen, hidden;
    // Samples some twenty points along the crate, in its own coordinates, and sorts them by
    // whether the line from the eye is blocked.
    for (float x = -0.25f; x <= 0.25f; x += 0.025f) {
        const Vec3 point = crate.Object().World().Point({x, 0.03f, 0});
        // The ray is as long as the distance to the point and meets only the Occluder layer, so a
        // hit means that something stands in front of the point, not behind it.
        const bool behindThePost = engine::Physics::Raycast({eye, (point - eye).Normalized()}, Distance(point, eye),
                                                            engine::LayerMask::Of({layers::Occluder}))
                                       .has_value();
        (behindThePost ? hidden : seen).push_back(point);
    }
    ASSERT_GE(seen.size(), 5u);
    ASSERT_GE(hidden.size(), 5u);
    // With at least five points on each side, the middle one is two samples, or 0.05, away from
    // either end of its list. A small error in aiming then does not change the case.
    const Vec3 inSight = seen[seen.size() / 2], behind = hidden[hidden.size() / 2];

    program.AimAt(inSight);
    program.Step(2);
    EXPECT_EQ(Hands().GetCurrentShelf(), Ref(crate));
    EXPECT_TRUE(Offers(PLACE));
    program.AimAt(behind);
    program.Step(2);
    EXPECT_FALSE(Hands().Focus());
    // Letting go of the focus is not enough: a shelf still remembered here could be filled through
    // the post.
    EXPECT_FALSE(Hands().GetCurrentShelf());
    EXPECT_FALSE(Offers(PLACE));

    // Back in sight, the same crate must be taken up again, so that the loss of focus is not
    // lasting.
    program.AimAt(inSight);
    Press(PLACE);
    EXPECT_EQ(crate.Products().size(), 1u);
}

TEST_F(Shelves, TheLabelOfAUnitNamesNoFixtureThatItDoesNotStandOn) {
    const std::pair<StorageType, const char*> fixtures[] = {{StorageType::Shelf, "FURNITURE_SHELF"},
                                                            {StorageType::WoodenBox, "FURNITURE_WOODEN_BOXES"},
                                                            {StorageType::Fridge, "FURNITURE_FRIDGE"},
                                                            {StorageType::Freezer, "FURNITURE_FREEZER"},
                                                            {StorageType::SunglassStand, "FURNITURE_SUNGLASS_STAND"}};
    // The second argument is the index of the shelf, and it has to match the one aimed at below: 2
    // for the shelf, 0 for the wooden boxes.
    StarterCupboard(StorageType::Shelf)->SpawnOnShelv(Product(Bread), 2, 4);
    StarterCupboard(StorageType::WoodenBox)->SpawnOnShelv(Product(Apples), 0, 4);
    for (const char* language : {"en", "ar"}) {
        engine::Localisation::Select(language);
        for (const StorageType aimed : {StorageType::Shelf, StorageType::WoodenBox}) {
            const Ref<Cupboard> cupboard = StarterCupboard(aimed);
            const Ref<Shelf> shelf = cupboard->Shelves()[aimed == StorageType::Shelf ? 2 : 0];
            Face(*shelf);
            // Face aims at the edge, clear of the goods, so the aim is moved to the middle of a
            // unit to bring up that unit's label.
            program.AimAt(engine::VisibleBounds(shelf->Products().front()->Object()).Center());
            program.StepSeconds(0.3);
            const std::string seen = fmt::format("{} {}", language, base::NameOf(aimed));
            ASSERT_TRUE(program.Sees("MessageScreen/line")) << seen;
            const std::string label = base::ToLower(program.TextOf("MessageScreen/message"));
            for (const auto& [type, name] : fixtures) {
                if (type == aimed)
                    continue;
                // Names are compared word by word and in lower case. A label fails even if it has
                // just one word of another fixture's name, or has it in other capitals.
                for (const std::string& word : base::Split(LocalizationManager::GetLocalizedString(name, false), ' '))
                    EXPECT_THAT(label, testing::Not(HasSubstr(base::ToLower(word)))) << seen;
            }
        }
    }
}

TEST_F(Shelves, ARefusalSaysWhy) {
    // Four units of bread fill a shelf, so the first case meets a full one. Board 1 has a single
    // unit, which leaves room but ties it to bread. Board 2 stays empty, so that only the product
    // or the box can be the reason there.
    Board(0).SpawnInitialProducts(Product(Bread), 4);
    Board(1).SpawnInitialProducts(Product(Bread), 1);
    const struct {
        int product, units, shelf;
        const char* refusal;
    } cases[] = {
        {Bread, 4, 0, "This shelf is full"},
        {Cereal, 4, 1, "one product at a time"},
        {Milk, 4, 2, "belongs in: "},
        {Bread, 0, 2, "The box is empty"},
    };
    for (const auto& c : cases)
        EXPECT_THAT(DropBox(*Product(c.product), c.units, {0, 1, -2})->GetCanPlaceInfo(Board(c.shelf)),
                    HasSubstr(c.refusal));
    // An empty text means that the box may be placed. The shelf that refused cereal still takes
    // more bread.
    EXPECT_EQ(DropBox(*Product(Bread), 4, {0, 1, -2})->GetCanPlaceInfo(Board(1)), "");
}

TEST_F(Shelves, AShelfTeachesTheLongPressAfterTheTutorialsStep11OnlyToEmptyHands) {
    enum class Carried { Nothing, FullBox, EmptyOpenBox };
    const struct {
        Carried carried;
        int tutorialStep;
        bool hint;
    } cases[] = {{Carried::Nothing, 12, true},
                 {Carried::FullBox, 12, false},
                 {Carried::EmptyOpenBox, 12, false},
                 {Carried::Nothing, 11, false}};
    // The last case has empty hands and step 11, so the step alone must hold back the hint. That
    // holds only if the boxes of the earlier cases are gone.
    for (const auto& c : cases) {
        Save().SetTutorialStep(c.tutorialStep);
        Ref<CardboxGeneral> box;
        if (c.carried == Carried::FullBox)
            box = HoldBox(Product(Milk));
        if (c.carried == Carried::EmptyOpenBox) {
            box = World().SpawnCardbox(Product(Bread)->CardboxTemplate(), Product(Bread), 0);
            box->Grab(true);
            Press(OPEN);
        }
        Face(Board());
        program.Step(2);
        // The text is read only if the message is on the screen; otherwise the case counts as no
        // hint.
        EXPECT_EQ(program.Sees("MessageScreen/message") && program.TextOf("MessageScreen/message") == "Hold to move",
                  c.hint)
            << "carrying " << int(c.carried) << " at step " << c.tutorialStep;
        // Frees the hands for the next case, and the step after it lets the message change.
        if (box)
            box->Object().Destroy();
        program.Step(2);
    }
}

TEST_F(Shelves, AHoleIsFilledFirstAndAnEmptiedShelfTakesAnotherLayout) {
    Shelf& shelf = Board();
    shelf.SpawnInitialProducts(Product(Bread), 3);
    const Ref<ShopProduct> middle = shelf.Products()[1];
    shelf.RemoveProduct(middle);
    // With the second of three units gone, the next spot is the second one and not the fourth.
    EXPECT_EQ(shelf.GetNextSpot(*Product(Bread)), middle->MySpot());

    shelf.RemoveLastProduct();
    shelf.RemoveLastProduct();
    // The label goes only after a frame has run on the empty shelf.
    program.Step();
    EXPECT_FALSE(shelf.Object().GetInChildren<PriceLabel>());
    // Eight units of cereal fit where four of bread fill the shelf: the spots depend on the
    // product and are laid out anew once the shelf is empty.
    shelf.SpawnInitialProducts(Product(Cereal), 8);
    EXPECT_EQ(shelf.Products().size(), 8u);
}

TEST_F(Shelves, CustomersTakeTheNewestUnitAndOnlyAtAFairPrice) {
    Board().SpawnInitialProducts(Product(Bread), 3);
    ShelvesList& group = *Board().Object().GetInParent<ShelvesList>();
    // No price has been set yet, and a unit without one is not offered. At 100 the price exists
    // but is too high.
    EXPECT_FALSE(group.GetRandomProductToBuy());
    Product(Bread)->SetMyStorePrice(100);
    EXPECT_FALSE(group.GetRandomProductToBuy());

    Product(Bread)->SetMyStorePrice(3);
    const Ref<ShopProduct> newest = Board().Products().back();
    // Just one board in the group is stocked, so the random choice can be compared with a fixed
    // unit, the last one added.
    EXPECT_EQ(group.GetRandomProductToBuy(), newest);
}

TEST_F(Shelves, AReturnedUnitGoesToAShelfOrElseToTheWarehouse) {
    const Ref<ShopProduct> bread = ProductManager::Instance()->SpawnProduct(Product(Bread));
    const Ref<ShopProduct> milk = ProductManager::Instance()->SpawnProduct(Product(Milk));
    Building().MoveClientBoughtProductsBackToCupboards({bread, milk});
    program.StepSeconds(1);

    // Bread goes to the first board. Milk finds no place on a shelf, so its object is destroyed
    // and it becomes a count in the warehouse.
    EXPECT_THAT(Board(0).Products(), ElementsAre(bread));
    EXPECT_TRUE(Board(0).Object().GetInChildren<PriceLabel>()->Object().Get<engine::Collider>()->IsEnabled());
    EXPECT_FALSE(milk);
    EXPECT_EQ(Stored(Milk), 1);
}

TEST_F(Shelves, ACrashAfterAnyWriteNeitherDoublesNorLosesAUnit) {
    // Counts shelf and boxes together, because a unit saved in both or in neither would show only
    // in the sum.
    const auto bread = [] {
        int units = static_cast<int>(Board().Products().size());
        for (const Ref<CardboxGeneral>& box : World().GetAllCardboxes())
            units += box->GetProductsNumber();
        return units;
    };
    // Each case moves units between a saved box and the shelf; then a sale is written at once and the game dies.
    const struct {
        int placed, takenBack;
        float x;
    } cases[] = {{1, 0, -1}, {3, 2, 0}};
    Product(Bread)->SetMyStorePrice(3);
    for (const auto& c : cases) {
        // The shelf keeps its stock from case to case. The first leaves 1 on it, so the second
        // ends with 1 + 3 - 2 = 2 there and 4 - 3 + 2 = 3 in the box, 5 in all.
        const std::size_t onShelf = Board().Products().size();
        const Ref<CardboxGeneral> box = DropBox(*Product(Bread), 4, {c.x, 0, -2});
        // As a delivery does, then a sale: the next write is not the delayed one.
        World().SaveCardboxes(false);
        GameManager::Instance()->IncreaseDollars(1);
        Touch(box->Object().Position() + Vec3::Up * 0.15f);
        Press(OPEN);
        Face(Board());
        for (int unit = 0; unit < c.placed; ++unit)
            Press(PLACE);
        program.StepSeconds(1);
        // With the open box still in hand, touching a unit on the shelf puts it back into the box.
        for (int unit = 0; unit < c.takenBack; ++unit) {
            Touch(Board().Products().back()->Object().Position());
            program.StepSeconds(0.5);
        }
        ASSERT_EQ(Board().Products().size(), onShelf + c.placed - c.takenBack);
        // Counted before the write and the kill, as the start must bring back just this many.
        const int before = bread();

        GameManager::Instance()->IncreaseDollars(1);
        program.Kill();
        Restart();
        EXPECT_EQ(bread(), before) << c.placed << " placed, " << c.takenBack << " taken back";
        // The box comes back where it was carried, in front of the shelf, and would stand in the next walk there.
        for (const Ref<CardboxGeneral>& left : World().GetAllCardboxes())
            left->Object().Destroy();
        program.Step();
    }
}

TEST_F(Shelves, SavedRowsThatDoNotFitAreCutOrSkipped) {
    const auto record = Save().LoadShelves().at(StarterCupboard(StorageType::Shelf)->FurnitureId());
    // The arguments are product, count and shelf index. Of the 50 units only the 4 that fit are
    // set out; shelf 99 and product 9999 do not exist, so those rows are skipped.
    record->AddProduct(Bread, 50, 0);
    record->AddProduct(Bread, 1, 99);
    record->AddProduct(9999, 1, 1);
    Save().SaveData(false);
    // Killed rather than quit, so that the start reads the rows just written.
    program.Kill();
    Restart();

    EXPECT_EQ(program.TakeErrors("Saved "), 2);
    EXPECT_EQ(Board(0).Products().size(), 4u);
    EXPECT_FALSE(Board(1).HasProducts());
}

TEST_F(Shelves, EveryProductFitsItsBoxAndEveryCupboardThatStoresIt) {
    for (const auto& furniture : FurnitureManager::Instance()->GetCatalogue(false)) {
        const auto cupboard = furniture->ProductTemplate().Instantiate<Cupboard>();
        cupboard->SetFurnitureData(furniture);
        for (const auto& product : ProductManager::Instance()->GetAllProducts()) {
            // Only pairs of the same storage type are tried, since a shelf refuses goods that
            // belong elsewhere.
            if (product->StorageType() != furniture->StorageType())
                continue;
            Shelf& shelf = *cupboard->Shelves().back();
            const auto box = World().SpawnCardbox(product->CardboxTemplate(), product, product->AmountInBox());
            // Ends on any refusal, be it a full shelf or an empty box. The count below then shows
            // that a whole box went onto one shelf, not that the shelf is full.
            while (box->GetCanPlaceInfo(shelf).empty())
                box->PlaceItem(shelf);
            EXPECT_EQ(std::ssize(shelf.Products()), product->AmountInBox()) << product->GetName();
            // The same shelf serves the next product and holds one kind at a time, so it is
            // emptied until there is nothing left to remove.
            while (shelf.RemoveLastProduct()) {
            }
        }
    }
}

} // namespace
} // namespace game
