/*
 * Follows ordered boxes from the cart to the pavement and on to the bin, the pallet or the
 * player's hands. Confirming a cart adds lines with waiting times to OrdersManager, and boxes
 * appear in the world as the lines come due. The tests step the program forward and read back the
 * waits, the number of boxes and the pairs that overlap. Some kill or restart the program partway
 * and compare what comes back with what was there, and others crowd the drop area and check that
 * the boxes settle within reach.
 */
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Application.h"
#include "game/core/Layers.h"
#include "game/store/orders/OrdersManager.h"
#include "game/store/orders/StoreCart.h"
#include "tests/game/stock/StockTest.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::AllOf, testing::ElementsAre, testing::FloatEq, testing::Ge, testing::Le;

class Deliveries : public StockTest {
protected:
    // Each pair is a product id and a number of boxes. All pairs go into one cart that is
    // confirmed once, so they form a single order.
    static void Order(std::initializer_list<std::pair<int, int>> boxesOfProducts) {
        StoreCart cart;
        for (const auto& [id, boxes] : boxesOfProducts)
            cart.AddToCart(Product(id), boxes);
        cart.ConfirmNewOrders();
    }
    static std::vector<float> Waits() {
        std::vector<float> waits;
        for (const auto& line : OrdersManager::Instance()->Orders())
            waits.push_back(line->RemainingOrderTime());
        return waits;
    }
    static std::size_t Boxes() { return World().GetAllCardboxes().size(); }
    static SceneObject& Pallet() { return *engine::Scene::Find("WarehousePallet"); }
    /// The pairs of boxes whose bodies are in each other.
    static std::vector<std::string> Overlapping() {
        std::vector<std::string> pairs;
        const auto boxes = World().GetAllCardboxes();
        // Starting j after i compares each pair once and no box with itself.
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                const auto out = engine::Penetration(boxes[i]->Object().Get<engine::Collider>()->WorldShape(),
                                                     boxes[j]->Object().Get<engine::Collider>()->WorldShape());
                // Boxes at rest may sink into each other slightly, so only more than a centimetre
                // counts.
                if (out && out->Length() > 0.01f)
                    pairs.push_back(std::to_string(i) + "-" + std::to_string(j));
            }
        }
        return pairs;
    }
};

TEST_F(Deliveries, LinesQueueUpAndSpeedingUpKeepsTheirSpacing) {
    Order({{Bread, 1}, {Apples, 1}, {Bread, 2}, {Cereal, 1}});
    // Four entries give three lines: the two for bread are merged into one of 1 + 2 = 3 boxes. The
    // lines come due 5 seconds apart.
    EXPECT_THAT(Waits(), ElementsAre(5, 10, 15));
    Order({{Bread, 1}});
    // A later order queues behind the line at 15 seconds, so it cannot come before 20.
    EXPECT_THAT(Waits().back(), AllOf(Ge(20), Le(50)));

    const float last = Waits().back();
    OrdersManager::Instance()->SpeedUpOrders();
    // The first line had 5 seconds to go, and all the lines lose those 5: 5, 10, 15 become 0, 5,
    // 10.
    EXPECT_THAT(Waits(), ElementsAre(0, 5, 10, FloatEq(last - 5)));
    program.StepSeconds(1.5);
    // These are the three boxes of the merged bread line; the next line still has seconds to wait.
    EXPECT_EQ(Boxes(), 3u);
}

TEST_F(Deliveries, BoxesDropOneByOneAndComeToRestOnThePavement) {
    Order({{Cereal, 10}});
    ASSERT_TRUE(program.StepUntil([] { return Boxes() > 0; }));
    EXPECT_EQ(Boxes(), 1u);
    // Four more boxes in 0.45 seconds means they follow each other about a tenth of a second
    // apart.
    program.StepSeconds(0.45);
    EXPECT_EQ(Boxes(), 5u);

    program.StepSeconds(4);
    ASSERT_EQ(Boxes(), 10u);
    for (const Ref<CardboxGeneral>& box : World().GetAllCardboxes()) {
        EXPECT_EQ(box->GetProductsNumber(), 8);
        // The lower bound allows for a little sinking into the ground, and the upper one for boxes
        // lying on others.
        EXPECT_THAT(box->Object().Position().y, AllOf(Ge(-0.05f), Le(1.5f)));
    }
}

TEST_F(Deliveries, TheBoxesOfADeliveryAreSetDownApart) {
    std::vector<std::string> onArrival;
    // Overlaps are looked for as each box spawns, before physics has had time to push the bodies
    // apart and hide a bad choice of place.
    World().OnCardboxSpawned +=
        [&](const Ref<CardboxGeneral>&) { std::ranges::copy(Overlapping(), back_inserter(onArrival)); };
    // At once, as when a run begins with orders that came while the game was closed, and one after another.
    for (int box = 0; box < 4; ++box)
        World().SpawnSingleCardbox(Piece(NarrowShelf), true, box);
    Order({{Cereal, 6}, {Bread, 3}});
    // 4 boxes spawned at once, plus 6 of cereal and 3 of bread.
    ASSERT_TRUE(program.StepUntil([] { return Boxes() == 13; }, 60));
    EXPECT_THAT(onArrival, testing::IsEmpty());
    program.StepSeconds(3);
    EXPECT_THAT(Overlapping(), testing::IsEmpty());
}

// Each delivery comes down on the boxes of the last ones, which nobody cleared away, and on a few that the player
// nudged askew.
TEST_F(Deliveries, DeliveriesOntoACrowdedPavementComeToRestApartUprightAndInReach) {
    // The z and the turn follow from x, so no two lie alike: x = -2.6 gives z = -3.06 and a yaw of
    // -65 degrees.
    for (const float x : {-2.6f, -1.9f, -3.3f})
        World().SpawnCardbox({ProductType::StoreProduct, Bread, 4, {x, 0, -2.8f + x / 10}, {0, 25 * x, 0}, false});
    const float passersBy = engine::Scene::Find("StrollStart")->Position().z + 0.24f;
    std::size_t expected = 3;
    // The last comes in all at once, as orders that arrived while the game was closed do when it starts.
    const struct {
        int boxes;
        bool together;
    } rounds[] = {{10, false}, {20, false}, {30, false}, {20, true}};
    for (const auto& round : rounds) {
        SCOPED_TRACE(std::to_string(round.boxes) + (round.together ? " boxes together" : " boxes"));
        const int mix[] = {Bread, Cereal, Apples, Milk};
        // The total runs on over the rounds, as nothing is cleared away: 3, then 13, 33, 63 and
        // 83.
        expected += round.boxes;
        if (round.together) {
            World().DeliverTogether([&] {
                for (int box = 0; box < round.boxes; ++box)
                    World().SpawnSingleCardbox(Product(mix[box % 4]), true, box);
            });
        } else {
            StoreCart cart;
            // One box fewer than the round asks for, since the furniture box below makes up the
            // number: 9 + 1 = 10 in the first round.
            for (int box = 0; box < round.boxes - 1; ++box)
                cart.AddToCart(Product(mix[box % 4]), 1);
            cart.AddToCart(Piece(NarrowShelf), 1);
            cart.ConfirmNewOrders();
        }
        ASSERT_TRUE(program.StepUntil(
            [&] {
                // Speeding up at each check spares the wait between lines, which would otherwise
                // use up the time allowed.
                OrdersManager::Instance()->SpeedUpOrders();
                return Boxes() == expected;
            },
            120));
        // Positions mean something only once all the boxes lie still, so the checks below wait
        // until none moves at a centimetre per second or more.
        ASSERT_TRUE(program.StepUntil(
            [] {
                return std::ranges::all_of(World().GetAllCardboxes(), [](const Ref<CardboxGeneral>& box) {
                    return box->Object().Get<engine::RigidBody>()->Velocity().Length() < 0.01f;
                });
            },
            20));

        EXPECT_THAT(Overlapping(), testing::IsEmpty());
        for (const Ref<CardboxGeneral>& box : World().GetAllCardboxes()) {
            const engine::Shape shape = box->Object().Get<engine::Collider>()->WorldShape();
            const Bounds bounds = shape.WorldBounds();
            // A dot product of 0.998 allows a tilt of about 3.6 degrees.
            EXPECT_GT(Dot(box->Object().Up(), Vec3::Up), 0.998f)
                << "upright, at " << bounds.Center().x << ", " << bounds.Center().z;
            EXPECT_TRUE(World().IsSafeCardboxPosition(box->Object().Position()));
            EXPECT_GT(bounds.min.z, passersBy) << "out of the passers-by's way";
            for (const Ref<engine::Collider>& other : engine::Physics::Overlap(shape)) {
                const auto depth = engine::Penetration(shape, other->WorldShape());
                // The floor is left out because boxes rest on it, other boxes because Overlapping
                // has compared them already, and triggers because they are not solid.
                if (other->Object().Layer() != layers::Floor && !other->Object().GetInParent<CardboxGeneral>() &&
                    !other->IsTrigger() && depth && depth->Length() > 0.01f)
                    ADD_FAILURE() << "in " << other->Object().Name();
            }
        }
    }
}

// A long order line starts again from the left of its row, and stacks where the ground is taken: no box is set down
// beyond the pavement, where it would fall for ever.
TEST_F(Deliveries, EveryBoxOfALongLineComesToRestNearTheDropPoint) {
    constexpr int AtStart = 320, LaterOn = 450;
    World().DeliverTogether([] {
        for (int box = 0; box < AtStart; ++box)
            World().SpawnSingleCardbox(Product(Cereal), true, box);
    });
    // The second batch numbers its boxes from 0 again, so it asks for places that the first batch
    // has already filled.
    for (int box = 0; box < LaterOn; ++box)
        World().SpawnSingleCardbox(Product(Bread), false, box);
    ASSERT_TRUE(program.StepUntil([] { return Boxes() == AtStart + LaterOn; }, 120));
    program.StepSeconds(3);
    int fallen = 0;
    // The comparison adds 1 for each box that has dropped well below the pavement.
    for (const Ref<CardboxGeneral>& box : World().GetAllCardboxes())
        fallen += box->Object().Position().y < -0.5f;
    EXPECT_EQ(fallen, 0);
}

// The largest line the cart takes, delivered box by box while the game runs, reaches the barrier at the end of the
// pavement: no box may be set down beyond it or on top of it, from where it falls off the world.
TEST_F(Deliveries, EveryBoxOfTheLargestLineStaysOnThePavementWithinTheBarriers) {
    constexpr int Line = 999;
    Order({{Apples, Line}});
    ASSERT_TRUE(program.StepUntil(
        [] {
            // Called again at each check, so that the line starts arriving without its wait.
            OrdersManager::Instance()->SpeedUpOrders();
            return Boxes() == Line;
        },
        200));
    program.StepSeconds(10);
    // A box that ends up on the pallet becomes stored goods and is gone from the world, so the
    // stored apples are turned back into full boxes and added. Together they must still make 999.
    EXPECT_EQ(Boxes() + std::size_t(Stored(Apples) / Product(Apples)->AmountInBox()), std::size_t(Line));
    int astray = 0;
    for (const Ref<CardboxGeneral>& box : World().GetAllCardboxes()) {
        const Vec3 at = box->Object().Position();
        // One pushed in at the door is still in reach. The barrier's face is at 15.7 m, and a box lying on its side
        // against it has its base there, sunk into it by as much as resting contacts allow.
        constexpr float Sinking = 0.01f;
        // A box is astray if it is under the ground, past a barrier on either side, or more than 6
        // m out from the shop.
        if (at.y < -0.05f || std::abs(at.x) > 15.7f + Sinking || at.z < -6) {
            ++astray;
            ADD_FAILURE() << "at " << at.x << ", " << at.y << ", " << at.z;
        }
    }
    EXPECT_EQ(astray, 0);
}

TEST_F(Deliveries, LeavingOrCrashingInTheMiddleOfADeliveryLosesNoBox) {
    // The second pass starts with the six boxes of the first still lying there, so its count goes
    // from 6 to 12.
    for (const bool crash : {false, true}) {
        Order({{Cereal, 6}});
        const std::size_t before = Boxes();
        // Stops as soon as the first box is down, while the rest of the line is still on its way.
        ASSERT_TRUE(program.StepUntil([&] { return Boxes() > before; }));
        // With Kill the program is gone before Restart; without it, Restart leaves the running
        // game in the ordinary way.
        if (crash)
            program.Kill();
        Restart();
        EXPECT_EQ(Boxes(), before + 6) << (crash ? "crash" : "quit");
        EXPECT_TRUE(Waits().empty());
    }
}

TEST_F(Deliveries, AnOrderPaidForOnTheComputerSurvivesACrash) {
    GameManager::Instance()->OpenComputer();
    program.Tap("productsPage/AddToCartButton");
    program.Tap("buyCart");
    // This is the balance left after the purchase. A crash that brought the money back, or took it
    // twice, would change it.
    const float paid = Save().GetDollars();
    ASSERT_EQ(Waits().size(), 1u);

    program.Kill();
    Restart();
    EXPECT_EQ(Save().GetDollars(), paid);
    EXPECT_EQ(Save().GetOrdersDone(), 1);
    // The order is either still waiting or already a box, depending on how long the restart took,
    // but it must exist exactly once.
    EXPECT_EQ(Waits().size() + Boxes(), 1u);
}

TEST_F(Deliveries, OrdersArriveWhileTheGameIsClosedAndAnUnknownOneIsDropped) {
    Order({{Bread, 2}, {Apples, 1}});
    // A blank ProductData does not come from the catalogue, so the line can be saved but no
    // product is found for it on loading.
    OrdersManager::Instance()->AddOrders({std::make_shared<CartEntry>(std::make_shared<ProductData>(), 1)});
    // Kill skips the ordinary way out, so the exit time and the data are written by hand first,
    // the time before the data.
    Save().SaveExitTime();
    Save().SaveData(false);
    program.Kill();
    // Ten minutes is far longer than either line has to wait, so both are due at the start: 2 + 1
    // = 3 boxes.
    program.Clock().MoveCalendar(600 * base::TicksPerSecond);

    Restart();
    program.StepSeconds(1.5);
    EXPECT_EQ(program.TakeErrors("not in the catalogue"), 1);
    EXPECT_EQ(Boxes(), 3u);
    EXPECT_TRUE(Waits().empty());
}

TEST_F(Deliveries, AfterACrashTheTimePlayedIsNotCountedAgainAsTimeAway) {
    Order({{Bread, 1}});
    // A long wait keeps the line from arriving during the 300 seconds played.
    OrdersManager::Instance()->Orders().at(0)->SetOrderTime(1000);
    program.StepSeconds(300);
    Save().IncreaseDollars(1);
    // About 1000 - 300 = 700 seconds are left here. Ten seconds away should leave about 690;
    // counting the time played a second time would leave about 390.
    const float saved = Waits().at(0);
    program.Kill();
    program.Clock().MoveCalendar(10 * base::TicksPerSecond);
    Restart();
    // Away for 10 seconds, and the start itself takes a few.
    EXPECT_NEAR(Waits().at(0), saved - 10, 5);
}

TEST_F(Deliveries, AfterACrashTheBannerCountsOnDownFromWhereItWasUntilTheNextLineIsDue) {
    // Reads the minutes and seconds after the last space of the banner: a text ending in "1:05"
    // gives 65. With no space, rfind + 1 wraps to 0 and the whole text is read.
    const auto shown = [this] {
        const std::string text = program.TextOf("NextDeliveryScreen/time");
        const std::string time = text.substr(text.rfind(' ') + 1);
        return std::stoi(time) * 60 + std::stoi(time.substr(time.find(':') + 1));
    };
    Order({{Bread, 1}, {Apples, 1}});
    OrdersManager::Instance()->Orders().at(0)->SetOrderTime(30);
    OrdersManager::Instance()->Orders().at(1)->SetOrderTime(60);
    Save().IncreaseDollars(1);
    program.StepSeconds(8);
    // The first line started at 30 seconds and 8 have passed, so the banner stands at about 22.
    int last = shown();
    program.Kill();
    program.Clock().MoveCalendar(5 * base::TicksPerSecond);
    Restart();

    // Runs until the first line has arrived and checks each second that the banner never goes up.
    // The limit of 30 ends the test if the line does not come.
    for (int second = 0; OrdersManager::Instance()->Orders().size() == 2; ++second) {
        ASSERT_LT(second, 30);
        program.StepSeconds(1);
        ASSERT_LE(shown(), last) << "Only the next line, once the first has come, has longer to go.";
        last = shown();
    }
    program.StepSeconds(1.5);
    EXPECT_EQ(Boxes(), 1u);
    // The second line was set 30 seconds behind the first, so just after the first arrives it has
    // slightly less than that to go.
    EXPECT_THAT(shown(), AllOf(Ge(20), Le(30)));
}

TEST_F(Deliveries, OnlyABoxSavedOutOfReachIsBroughtBack) {
    // Restores a box inside the shop at the given height. The limit lies between the two calls
    // below: 1.49 keeps its place exactly, and 1.5 is moved out to the pavement, where z is
    // negative.
    const auto restoreAt = [](float height) {
        return World().SpawnCardbox({ProductType::StoreProduct, Bread, 2, {3, height, 6}, {}, false});
    };
    EXPECT_EQ(restoreAt(1.49f)->Object().Position(), Vec3(3, 1.49f, 6));
    EXPECT_LT(restoreAt(1.5f)->Object().Position().z, 0);

    // An id without data gives an empty reference and one logged error, not a box without
    // contents.
    EXPECT_FALSE(World().SpawnCardbox({ProductType::Furniture, 9999, 1, {}, {}, false}));
    EXPECT_EQ(program.TakeErrors("No data found when loading cardbox for product: 9999"), 1);
}

TEST_F(Deliveries, ACarriedBoxShowsThePlayerWhatIsInItUpright) {
    const std::shared_ptr<GeneralProduct> boxed[] = {Product(Bread), Piece(NarrowShelf)};
    for (const std::shared_ptr<GeneralProduct>& contents : boxed) {
        const Ref<CardboxGeneral> box = HoldBox(contents);
        program.StepSeconds(1);
        const auto picture = box->Object().Find("Picture2")->Get<engine::SpriteRenderer>();
        ASSERT_TRUE(picture->texture);
        EXPECT_EQ(picture->texture->Path(), contents->ProductSprite());

        const engine::Camera& eye = *engine::Camera::Main();
        const SceneObject& place = picture->Object();
        const Vec3 middle = eye.WorldToScreen(place.Position());
        // A second point 5 cm along the picture's own up direction shows how it is turned on the
        // screen. It must come out higher, or the picture is upside down, and hardly to the side,
        // or it is tilted.
        const Vec3 above = eye.WorldToScreen(place.Position() + place.Up() * 0.05f);
        // The picture's forward has to point away from the camera, the way the player looks.
        EXPECT_GT(Dot(place.Forward(), place.Position() - eye.Object().Position()), 0) << "it faces the player";
        EXPECT_TRUE(middle.x > 0 && middle.x < float(engine::Application::ScreenWidth()) && middle.y > 0)
            << middle.x << "," << middle.y;
        EXPECT_GT(above.y, middle.y + 5) << "its top is further up the screen";
        EXPECT_NEAR(above.x, middle.x, 2);
        // The hands must be free before the next box is picked up.
        box->Object().Destroy();
        program.Step();
    }
}

TEST_F(Deliveries, TheBinTakesOnlyEmptyBoxes) {
    const Vec3 above = engine::Scene::Find("TrashBin")->Position() + Vec3::Up * 1.3f;
    // DropBox returns a reference that tests false once the box is gone, so false here means that
    // the bin took it.
    EXPECT_FALSE(DropBox(*Product(Bread), 0, above));
    EXPECT_TRUE(DropBox(*Product(Bread), 1, above));
}

TEST_F(Deliveries, ThePalletStoresEachFullBoxOnce) {
    const Vec3 above = Pallet().Position() + Vec3::Up * 0.6f;
    const Ref<CardboxGeneral> box = World().SpawnCardbox({ProductType::StoreProduct, Cereal, 7, above, {}, false});
    ASSERT_TRUE(program.StepUntil([] { return Stored(Cereal) > 0; }));
    // The goods are booked while the box still exists. Leaving at this moment must neither bring
    // the box back nor store its 7 units twice.
    ASSERT_TRUE(box);
    Restart();
    EXPECT_EQ(Stored(Cereal), 7);
    EXPECT_EQ(Boxes(), 0u);

    // Furniture is stored as well, but the empty box below is left alone.
    EXPECT_FALSE(DropBox(*Piece(Fridge), 1, above));
    EXPECT_EQ(Save().GetWarehouseFurniture().at(0)->ProductCount, 1);
    EXPECT_TRUE(DropBox(*Product(Cereal), 0, above));
}

TEST_F(Deliveries, ThePalletOpensTheWarehouseAtATapNotAtADragAndMovesAtALongPress) {
    Stand({-4.8f, 0, -3.2f}, Vec3::Forward);
    // Holding for 1.7 seconds picks the pallet up and must not also open its window.
    Touch(Pallet().Position() + Vec3::Up * 0.14f, 1.7);
    EXPECT_FALSE(program.Sees("WarehouseScreen"));
    Stand({-3, 0, -3.5f}, Vec3::Right);
    program.StepSeconds(0.3);
    Press(ActionType::PLACE);
    const Vec3 place = Pallet().Position();
    EXPECT_GT(place.x, -2);

    Restart();
    EXPECT_EQ(Pallet().Position(), place);
    // The pallet must still take boxes in its new place after the restart.
    EXPECT_FALSE(DropBox(*Product(Bread), 4, place + Vec3::Up * 0.5f));
    Stand({-3, 0, -3.5f}, Vec3::Right);
    // A look drag that starts on it only looks round.
    program.AimAt(place + Vec3::Up * 0.14f);
    const Vec2 middle = Vec2(engine::Application::ScreenWidth(), engine::Application::ScreenHeight()) / 2;
    program.Press(middle, engine::Input::MouseFinger);
    // Five moves of 30 pixels make 150, too far to pass for a tap.
    for (int step = 1; step <= 5; ++step)
        program.Move(middle + Vec2(float(step) * 30, 0), engine::Input::MouseFinger);
    program.Release(engine::Input::MouseFinger);
    // The same wait as after the real tap below, so a window that was merely slow to open would be
    // seen here too.
    program.StepSeconds(0.8);
    EXPECT_FALSE(program.Sees("WarehouseScreen"));
    Touch(place + Vec3::Up * 0.14f);
    program.StepSeconds(0.8);
    EXPECT_TRUE(program.Sees("WarehouseScreen"));
}

} // namespace
} // namespace game
