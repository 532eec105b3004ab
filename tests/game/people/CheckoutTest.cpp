/*
 * Plays whole sales through the running game and checks the money, the goods on the shelves and
 * where the people stand. Most tests enter the register, bring a customer to the counter, scan the
 * goods and then either lay out change or key the amount into the terminal, with helpers from the
 * PeopleTest fixture. Others put barriers or the player in the way and watch how customers and
 * queue cope. Tests that restart the game look up the counter, the shelves and the player again
 * afterwards, since a restart builds the scene anew. A change to the furniture counts for people's
 * ways only once the navmesh is updated.
 */
#include "engine/input/Input.h"
#include "engine/localisation/Localisation.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Application.h"
#include "engine/ui/Button.h"
#include "tests/game/people/PeopleTest.h"

#include <set>

namespace game {

using CheckoutTest = PeopleTest;

// The order of the two types matters: the sale made with no checkout saved yet is expected in cash
// and the next by card. The terminal test further down raises the saved count by one for the same
// reason, to get a customer with a card.
TEST_F(CheckoutTest, TheFirstCustomerPaysCashAndTheSecondByCard) {
    EnterRegister();
    for (const CheckoutType expected : {CheckoutType::Cash, CheckoutType::Card}) {
        const float before = Save().GetDollars();
        const Ref<StoreClient> client = InviteToCounter();
        // Counted before serving, because the customer and its basket are on their way out
        // afterwards.
        const float units = float(client->ProductsData().size());
        Product(Apples)->SetMyStorePrice(2); // Too late for what is in the basket.
        Serve();
        // Put back before the next customer is invited, who would otherwise shop at the price of 2
        // and spoil the sum expected in the second round.
        Product(Apples)->SetMyStorePrice(ApplePrice);

        EXPECT_EQ(client->CurrentCheckoutType(), expected);
        // Money is kept in floats, so the difference of two balances is compared within a fifth of
        // a cent rather than exactly.
        EXPECT_NEAR(Save().GetDollars() - before, units * ApplePrice, 0.002);
        EXPECT_TRUE(Offers(ActionType::LEAVE));
        EXPECT_FALSE(program.Sees("GiveChangeScreen") || program.Sees("TerminalScreen"));
        // The reference turns empty once the customer is destroyed. Waiting for that keeps the
        // first customer out of the second round.
        Await([&] { return !client; });
    }
    EXPECT_EQ(Save().GetCheckouts(), 2);
    Press(ActionType::LEAVE);
    program.StepSeconds(0.5);
    EXPECT_FALSE(Counter().PlayerInCheckout());
}

// The till's screen and the tick that pops up over the counter go with the sale, also after the day's last customer,
// whom nobody follows to clear them.
TEST_F(CheckoutTest, AfterTheLastSaleOfTheDayTheTillReadsNothingAndNoTickIsLeft) {
    // Both references are taken once and used in both rounds, which holds only as long as this
    // test does not restart the game.
    const SceneObject& tick = *engine::Scene::Find("PaymentCorrect");
    const auto& amount = *engine::Scene::Find("ToPay")->Get<engine::WorldText>();
    EnterRegister();
    for (const CheckoutType payment : {CheckoutType::Cash, CheckoutType::Card}) {
        InviteToCounter();
        // Night falls only once the customer is at the counter, so that this sale is finished but
        // no other customer comes after it. The day is set back at the end of the round for the
        // second kind of payment.
        GameTimeManager::Instance()->ChangeDayState(DayStateType::Night, false);
        ScanAll();
        TouchOnScreen(Money()->Object());
        if (payment == CheckoutType::Card) {
            Key(ToFixed(Counter().CurrentPayment()));
            program.Tap("TerminalScreen/confirm");
        } else {
            LayOutChange(Counter().RequiredChange());
            program.Tap("GiveChangeScreen/confirm");
        }
        EXPECT_TRUE(tick.IsActive()) << int(payment);
        // Shows that the case is the intended one: nobody is left in the queue whose arrival could
        // reset the till.
        EXPECT_EQ(Counter().GetQueueLength(), 0) << int(payment);
        // Just over a second is the longest that the tick and the amount may stay. The second
        // look, five seconds later, catches anything that brings them back.
        program.StepSeconds(1.05);
        EXPECT_EQ(amount.Text(), "$0.00") << int(payment);
        EXPECT_FALSE(tick.IsActive()) << int(payment);
        program.StepSeconds(5);
        EXPECT_EQ(amount.Text(), "$0.00") << int(payment);
        EXPECT_FALSE(tick.IsActive()) << int(payment);
        GameTimeManager::Instance()->ChangeDayState(DayStateType::Day, false);
    }
    EXPECT_EQ(Save().GetCheckouts(), 2);
}

// A kill takes the shoppers with it, and what they had taken but not paid for goes back to the shelves, once.
TEST_F(CheckoutTest, GoodsThatShoppersHoldAtAKillComeBackOnce) {
    // Each row says when to kill: as soon as its condition holds, or, where scanned is set, after
    // the goods were scanned as well. The last two rows wait for the same condition and differ
    // only in that flag.
    const struct {
        const char* moment;
        std::function<bool(const StoreClient&)> reached;
        bool scanned;
    } moments[] = {
        {"in the basket", [](const StoreClient& client) { return !client.BoughtProducts().empty(); }, false},
        {"on the counter", [](const StoreClient&) { return !Counter().CheckoutedProducts().empty(); }, false},
        {"scanned", [](const StoreClient&) { return !Counter().CheckoutedProducts().empty(); }, true},
    };
    // The crates are saved with their full stock first, so that each later comparison with
    // AppleStock starts from a known file.
    Crates()->SaveData(false);
    for (const auto& moment : moments) {
        EnterRegister();
        const float dollars = Save().GetDollars();
        const Ref<StoreClient> client = Invite();
        Await([&] { return moment.reached(*client); });
        if (moment.scanned) {
            program.StepSeconds(0.6);
            ScanAll();
            // Scanned but unpaid is the last moment at which the goods still belong to the store.
            ASSERT_TRUE(Counter().IsPaymentDue());
        }
        Save().SaveData(false);
        // Without goods missing from the shelves here, finding the full stock after the restart
        // would prove nothing.
        ASSERT_LT(ApplesLeft(), AppleStock) << moment.moment;
        program.Kill();
        Restart();
        EXPECT_EQ(ApplesLeft(), AppleStock) << moment.moment;
        // Compared exactly, unlike after a sale: no payment was finished, so the very same number
        // has to come back from the file.
        EXPECT_EQ(Save().GetDollars(), dollars) << moment.moment;
        // Killed again at once: the goods are on the shelves in the file, and no longer with anyone.
        program.Kill();
        Restart();
        EXPECT_EQ(ApplesLeft(), AppleStock) << moment.moment;
        // Counts the products in the whole scene, not only those on shelves, so that a second copy
        // left on the belt or on the floor would show too.
        EXPECT_EQ(engine::Scene::FindAll<ShopProduct>().size(), std::size_t(AppleStock)) << moment.moment;
    }
}

// The file keeps which products the shoppers held, not which row each came from: they go back to a row of their own
// product, and a row that the player had left empty stays empty unless their own has no room left.
TEST_F(CheckoutTest, AfterAKillTheShoppersGoodsGoBackToTheRowOfTheirProductWhileItHasRoom) {
    // Looks the row up at each call, because the shelves from before a restart are gone after it.
    const auto row = [](int index) { return Crates()->Shelves().at(index); };
    ASSERT_GE(Crates()->Shelves().size(), 2u);
    // Taking a product off the row does not destroy it, hence the second call. The loop ends when
    // the row is empty and hands back an empty reference.
    while (const Ref<ShopProduct> unit = row(0)->RemoveLastProduct())
        unit->DestroyProduct();
    // All the stock now lies on the second row, so whatever turns up on the first after a kill was
    // put there by the return of the goods.
    Crates()->SpawnOnShelv(Product(Apples), 1, AppleStock);
    Crates()->SaveData(false);

    for (const bool ownRowFull : {false, true}) {
        const Ref<StoreClient> client = Invite();
        Await([&] { return !client->BoughtProducts().empty(); });
        // Read before the kill, after which the customer no longer exists to be asked.
        const std::size_t taken = client->ProductsData().size();
        if (ownRowFull) {
            // Adds one unit at a time until the row has no spot for another, which takes up the
            // places that the customer has just emptied.
            while (row(1)->GetNextSpot(*Product(Apples)))
                row(1)->SpawnInitialProducts(Product(Apples), 1);
            Crates()->SaveData(false);
        }
        // Taken after the customer helped itself and after any refill, so it is what the row holds
        // at the kill.
        const std::size_t onOwnRow = row(1)->Products().size();
        Save().SaveData(false);
        program.Kill();
        Restart();

        // With 3 units taken and room on their own row, the first row stays at 0 and the second
        // gains 3. With the second row full, it keeps its count and all 3 go to the first.
        EXPECT_EQ(row(0)->Products().size(), ownRowFull ? taken : 0) << "own row full: " << ownRowFull;
        EXPECT_EQ(row(1)->Products().size(), ownRowFull ? onOwnRow : onOwnRow + taken)
            << "own row full: " << ownRowFull;
    }
}

// Tries change that is a little short, change beyond what the store can pay, and change that is
// too generous but affordable. The first two have to be refused without counting as a sale, the
// last goes through at the store's cost.
TEST_F(CheckoutTest, TooLittleOrRuinousChangeIsRefused) {
    EnterRegister();
    InviteToCounter();
    ScanAll();
    EXPECT_FALSE(Offers(ActionType::LEAVE));
    // The cash handed over is drawn at random, so the payment is started again until the change
    // lies between 1 and 20. That leaves room to give 0.04 too little, and keeps both the right
    // change and one dollar more well below the 50 dollars set next.
    do
        Counter().StartPayment(CheckoutType::Cash);
    while (Counter().RequiredChange() < 1 || Counter().RequiredChange() > 20);
    const float due = Counter().CurrentPayment();
    const float change = Counter().RequiredChange();
    // Leaves exactly 50 dollars whatever the save began with, so that the limit and the final
    // balance can be worked out.
    Save().DecreaseDollars(Save().GetDollars() - 50);

    LayOutChange(change - 0.04f);
    EXPECT_EQ(Counter().ConfirmChange(), ChangeResult::TooLittle);

    // Clears what was laid out before, as the amounts would add up otherwise.
    program.Tap("GiveChangeScreen/reset");
    LayOutChange(99);
    program.Tap("note50"); // The limit is tested before adding.
    // The 50 was still accepted on top of 99. With 149 laid out, nothing more can be added.
    EXPECT_FALSE(Counter().CanGiveMoreChange());
    EXPECT_EQ(Counter().ConfirmChange(), ChangeResult::TooMuch);
    EXPECT_EQ(Save().GetCheckouts(), 0);

    program.Tap("GiveChangeScreen/reset");
    LayOutChange(change + 1);
    program.Tap("GiveChangeScreen/confirm");
    // Say 6 is due and the customer hands over 10: the right change is 4, but 5 is given. The
    // balance becomes 50 + 10 - 5 = 55, which is 50 + due - 1.
    EXPECT_NEAR(Save().GetDollars(), 50 + due - 1, 0.002);
}

TEST_F(CheckoutTest, TheTerminalTakesOnlyTheAmountDue) {
    // One checkout in the save makes the coming customer the second, who pays by card.
    Save().IncreaseCheckouts(1);
    EnterRegister();
    InviteToCounter();
    ScanAll();
    TouchOnScreen(Money()->Object());

    // Eight digits are keyed and seven are kept: the field is full at seven, and the last key does
    // nothing.
    Key("12345678");
    EXPECT_EQ(program.TextOf("TerminalScreen/payment"), "1234567");
    // Among the refused entries are one with two points, which is no number, and one a single cent
    // too high: with 7.30 due, 7.31 must not pass.
    for (const std::string& wrong :
         {std::string(), std::string("1.2.3"), ToFixed(Counter().CurrentPayment() + 0.01f)}) {
        // Seven deletions empty the field whatever it held, as it never takes more than seven
        // characters.
        Key("<<<<<<<" + wrong);
        program.Tap("TerminalScreen/confirm");
        EXPECT_EQ(Save().GetCheckouts(), 1) << wrong;
    }
    Key("<<<<<<<" + ToText(Counter().CurrentPayment()));
    program.Tap("TerminalScreen/confirm");
    EXPECT_EQ(Save().GetCheckouts(), 2);
}

// Comparing the sets fails both for an amount that is not listed and for a listed one that never
// came up. A thousand draws make it unlikely that one of the eleven is missing by chance. The
// program has to exist during the draws although nothing calls it.
TEST(Cash, IsTheExactSumOrARoundOneAbove) {
    const test::Program program;
    std::set<float> seen;
    for (int draw = 0; draw < 1000; ++draw)
        seen.insert(Checkout::GetCashRecieved(7.3f));
    EXPECT_EQ(seen, (std::set<float>{7.3f, 7.5f, 8, 8.5f, 9, 10, 15, 20, 30, 50, 100}));
}

// Lets the store fill up to its limit, closes it and serves the queue to the end. The takings are
// then checked against the apples that are gone from the shelves.
TEST_F(CheckoutTest, FourCustomersQueueAndAreServedInTurn) {
    EnterRegister();
    Building().SetOpen(true);
    Await([] { return Counter().GetQueueLength() == 4; }, 120);
    // A further 20 seconds with the door open show that four is the limit: a fifth customer would
    // raise the count of children below.
    program.StepSeconds(20);
    EXPECT_EQ(engine::Scene::Find("ClientManager/Clients")->ChildCount(), 4);
    // Closed before the first is served, as a new customer could otherwise take the place that
    // comes free.
    Building().SetOpen(false);

    const float before = Save().GetDollars();
    for (int served = 0; served < 4; ++served) {
        // The next in the queue has ten seconds to move up and lay its goods on the belt; a queue
        // that is stuck fails here.
        Await([] { return !Counter().CheckoutedProducts().empty(); }, 10);
        program.StepSeconds(0.6);
        Serve();
    }
    EXPECT_FALSE(ClientManager::Instance()->HasShopingClients());
    // Ties the money to the stock: if 9 apples are gone, the balance must have risen by 9 times
    // ApplePrice. The tolerance is wider than for one sale, since the rounding of four adds up.
    EXPECT_NEAR(Save().GetDollars() - before, float(AppleStock - ApplesLeft()) * ApplePrice, 0.01);
}

TEST_F(CheckoutTest, FromTheTillTheWaitingCustomersStandOneBehindAnotherBehindTheOneServed) {
    EnterRegister();
    Building().SetOpen(true);
    Await([] { return Counter().GetQueueLength() == 4; }, 120);
    Building().SetOpen(false);
    program.StepSeconds(10);

    // Along the line of sight from the till through the spot where the served customer stands, not in front of the
    // belt beside it.
    const Vec3 eyes = engine::Camera::Main()->Object().Position().WithY(0);
    // Heights are set to zero on both points, so that only the direction across the floor counts
    // and not the downward tilt of the view.
    const Vec3 sight = (Counter().GetCheckoutPosition()->Position().WithY(0) - eyes).Normalized();
    std::vector<float> ahead;
    for (const Ref<StoreClient>& client : engine::Scene::FindAll<StoreClient>()) {
        // Customers who are not bound for the checkout have no place in the line and would upset
        // the distances.
        if (client->CurrentDestination() != ClientDestionation::Checkout)
            continue;
        const Vec3 offset = client->Object().Position().WithY(0) - eyes;
        // The part of the offset along the line of sight is how far ahead the customer stands;
        // what is left is how far it stands to the side. With sight (0, 0, 1) and offset (0.2, 0,
        // 2), it is 2 ahead and 0.2 aside, within the 0.3 allowed.
        ahead.push_back(Dot(offset, sight));
        EXPECT_LT((offset - sight * ahead.back()).Length(), 0.3f) << ahead.back() << " m ahead";
    }
    // Has to stop the test when it fails, because the first entry and the neighbours are read
    // next.
    ASSERT_EQ(ahead.size(), 4);
    // The scene lists customers in no promised order, so they are sorted by distance before
    // neighbours are compared.
    std::ranges::sort(ahead);
    EXPECT_GT(ahead.front(), 1.5f) << "the served one stands across the counter";
    for (std::size_t behind = 1; behind < ahead.size(); ++behind)
        EXPECT_GT(ahead[behind] - ahead[behind - 1], 0.6f) << "a body apart";
}

// The change screen is open while the computer is tapped through the view behind it. Neither may
// the shop open nor the payment suffer, which is why the sale is finished afterwards.
TEST_F(CheckoutTest, BehindTheCounterATapOnTheComputerFarBehindTheCustomerLeavesItShut) {
    EnterRegister();
    InviteToCounter();
    ScanAll();
    TouchOnScreen(Money()->Object());
    program.StepSeconds(0.5);
    ASSERT_TRUE(program.Sees("GiveChangeScreen"));
    const Vec3 computer = engine::Camera::Main()->WorldToScreen(
        engine::Scene::Find("Desk/Computer")->Get<engine::Collider>()->WorldShape().center);
    // Guards the test itself: a tap outside the 1280 by 720 screen would leave the computer shut
    // for the wrong reason.
    ASSERT_TRUE((base::Rect{{0, 0}, {1280, 720}}.Contains({computer.x, computer.y}))) << "it is in view";
    program.TapAt({computer.x, computer.y});
    program.StepSeconds(1);
    EXPECT_FALSE(program.Sees("ShopScreen"));
    LayOutChange(Counter().RequiredChange());
    program.Tap("GiveChangeScreen/confirm");
    program.StepSeconds(0.6);
    EXPECT_EQ(Save().GetCheckouts(), 1);
}

TEST_F(CheckoutTest, BehindTheCounterATapOnTheDoorSignInViewLeavesItAsItWas) {
    EnterRegister();
    const Vec3 sign = engine::Camera::Main()->WorldToScreen(
        engine::Scene::Find("OpenSign")->Get<engine::Collider>()->WorldShape().center);
    ASSERT_TRUE((base::Rect{{0, 0}, {1280, 720}}.Contains({sign.x, sign.y}))) << "it is in view";
    // Compares with the state found on entering, so the test holds whether the store starts open
    // or closed.
    const bool open = Building().IsOpen();
    program.TapAt({sign.x, sign.y});
    program.StepSeconds(1);
    EXPECT_EQ(Building().IsOpen(), open);
}

// The same press on the counter is tried as a drag, with the mouse and with a finger, and then as
// a plain tap. The tap at the end shows that the counter was within reach all along, so the drags
// failed to enter because they were drags.
TEST_F(CheckoutTest, ALookDragThatStartsOnTheCounterLeavesThePlayerOutsideWhileATapEnters) {
    program.WalkTo({1.8f, 0, 1.2f});
    const Vec3 counter = Counter().Object().Position() + Vec3::Up * 0.5f;
    const Vec2 middle = Vec2(engine::Application::ScreenWidth(), engine::Application::ScreenHeight()) / 2;
    for (const int finger : {engine::Input::MouseFinger, 0}) {
        SCOPED_TRACE(finger);
        // Aimed again in each round, as the drag before may have turned the view away from the
        // counter.
        program.AimAt(counter);
        program.Press(middle, finger);
        // Ten moves of 15 pixels carry the finger 150 pixels to the right before it is lifted.
        for (int step = 1; step <= 10; ++step)
            program.Move(middle + Vec2(float(step) * 15, 0), finger);
        program.Release(finger);
        program.StepSeconds(1);
        EXPECT_FALSE(Counter().PlayerInCheckout());
    }
    program.AimAt(counter);
    program.TapAt(middle);
    program.StepSeconds(1);
    EXPECT_TRUE(Counter().PlayerInCheckout());
}

TEST_F(CheckoutTest, AFullBeltIsWithinReachOnEveryScreenShape) {
    for (const auto& [width, height] : {std::pair(1280, 720), std::pair(1600, 720), std::pair(1280, 960)}) {
        program.SetScreenSize(width, height);
        Restart();
        EnterRegister();
        InviteToCounter();
        // Tops up whatever the customer brought to ten goods: with 3 on the belt, 7 more are laid.
        while (Counter().CheckoutedProducts().size() < 10) {
            const Ref<ShopProduct> unit = ProductManager::Instance()->SpawnProduct(Product(Apples));
            Counter().AddProductToCheckout(unit);
        }
        program.StepSeconds(0.6);
        ScanAll();
        // Being still in the register matters as much as the payment: a good hidden under the
        // button to leave would have sent the player out instead of being scanned.
        EXPECT_TRUE(Counter().IsPaymentDue() && Counter().PlayerInCheckout()) << width << "x" << height;
    }
}

// A full basket of the bulkiest goods: none stands in another, and each is scanned by a tap where it shows, in the
// order it was laid, not the last laid first.
TEST_F(CheckoutTest, TheBulkiestBasketLiesApartAndEachGoodIsTappedWhereItShows) {
    std::vector<std::shared_ptr<ProductData>> bulkiest = ProductManager::Instance()->GetAllProducts();
    // Measures a product by spawning one, reading its visible size and destroying it at once. The
    // longer side counts ten times, so it decides and the shorter mostly breaks ties: 0.5 by 0.1
    // gives 5.1 and comes before 0.4 by 0.3 with 4.3.
    const auto footprint = [](const std::shared_ptr<ProductData>& product) {
        const Ref<ShopProduct> unit = ProductManager::Instance()->SpawnProduct(product);
        const Vec3 size = engine::VisibleBounds(unit->Object()).Size();
        unit->Object().Destroy();
        return std::max(size.x, size.z) * 10 + std::min(size.x, size.z);
    };
    std::ranges::sort(bulkiest, std::greater<>{}, footprint);

    for (const auto& [width, height] : {std::pair(1280, 720), std::pair(1600, 720), std::pair(1280, 960)}) {
        program.SetScreenSize(width, height);
        Restart();
        EnterRegister();
        InviteToCounter();
        // The customer's own goods count towards the ten, so the belt gets the bulkiest few that
        // fit in beside them, each product once.
        for (std::size_t next = 0; Counter().CheckoutedProducts().size() < 10; ++next)
            Counter().AddProductToCheckout(ProductManager::Instance()->SpawnProduct(bulkiest.at(next)));
        program.StepSeconds(0.6);

        // A copy, because scanning takes goods off the counter's own list while the loops below
        // still go through them in the order laid.
        const std::vector<Ref<ShopProduct>> laid = Counter().CheckoutedProducts();
        for (std::size_t one = 0; one < laid.size(); ++one) {
            const auto a = engine::VisibleBounds(laid[one]->Object());
            for (std::size_t other = one + 1; other < laid.size(); ++other) {
                const auto b = engine::VisibleBounds(laid[other]->Object());
                // Two goods are apart if there is a gap between them on x or on z. Sides that just
                // touch pass, and height does not help, so one good lying on top of another fails.
                const bool apart = a.max.x <= b.min.x || b.max.x <= a.min.x || a.max.z <= b.min.z || b.max.z <= a.min.z;
                EXPECT_TRUE(apart) << one << " and " << other << " at " << width << "x" << height;
            }
        }
        // No button of the register lies over a good, so that a tap anywhere on it scans it.
        const base::Rect leave = program.FindAll("action").at(0)->Get<engine::Widget>()->ScreenRect();
        for (const Ref<ShopProduct>& unit : laid) {
            const auto bounds = engine::VisibleBounds(unit->Object());
            base::Bounds shown;
            for (int corner = 0; corner < 8; ++corner) {
                // The three bits of the index pick the larger or smaller end on x, y and z: corner
                // 5, binary 101, is max x, min y, max z. All eight are needed, since in
                // perspective any of them can be the outermost on the screen.
                const Vec3 point = engine::Camera::Main()->WorldToScreen({corner & 1 ? bounds.max.x : bounds.min.x,
                                                                          corner & 2 ? bounds.max.y : bounds.min.y,
                                                                          corner & 4 ? bounds.max.z : bounds.min.z});
                shown.Include(Vec3{point.x, point.y, 0});
            }
            // Both shapes lie flat at z 0, so the overlap of bounds becomes one of rectangles on
            // the screen.
            const Vec2 far = leave.position + leave.size;
            EXPECT_FALSE(shown.Overlaps({{leave.position.x, leave.position.y, 0}, {far.x, far.y, 0}}))
                << width << "x" << height;
        }
        for (const Ref<ShopProduct>& unit : laid) {
            const Vec3 point = engine::Camera::Main()->WorldToScreen(engine::VisibleBounds(unit->Object()).Center());
            program.Reach({point.x, point.y});
            program.TapAt({point.x, point.y});
            // Checked after each tap and not only at the end, so that a tap that scans a neighbour
            // instead is caught at the good it was meant for.
            EXPECT_EQ(std::ranges::count(Counter().CheckoutedProducts(), unit), 0) << width << "x" << height;
        }
        EXPECT_TRUE(Counter().IsPaymentDue()) << width << "x" << height;
    }
}

TEST_F(CheckoutTest, FromTheTillEveryGoodOnEveryPlaceOfTheBeltIsInViewAndClearOfEveryButton) {
    // True only if the two share some area. With one from 0 to 10 and the other starting at 10, 10
    // < 10 fails, so edges that touch do not count.
    const auto overlap = [](const base::Rect& a, const base::Rect& b) {
        return std::max(a.position.x, b.position.x) < std::min(a.position.x + a.size.x, b.position.x + b.size.x) &&
               std::max(a.position.y, b.position.y) < std::min(a.position.y + a.size.y, b.position.y + b.size.y);
    };

    for (const auto& [width, height] : {std::pair(1280, 720), std::pair(1600, 720), std::pair(1024, 768)}) {
        program.SetScreenSize(width, height);
        Restart();
        EnterRegister();
        InviteToCounter();
        ASSERT_TRUE(Offers(ActionType::LEAVE));
        std::vector<Ref<engine::Widget>> buttons;
        // Collected once per screen size, after entering the register, because only buttons that
        // take input at the till can steal a tap.
        for (const Ref<engine::Widget>& widget : engine::Scene::FindAll<engine::Widget>()) {
            if (widget.As<engine::Button>() && widget->TakesInput())
                buttons.push_back(widget);
        }
        const base::Rect screen{{}, {float(width), float(height)}};

        // Runs until a place with the next number is missing, so the places have to be numbered
        // from 0 without a gap; those after a gap would go untested.
        for (int index = 0;; ++index) {
            const Ref<SceneObject> place = Counter().Object().Find(fmt::format("Product{}", index));
            if (!place)
                break;
            for (const std::shared_ptr<ProductData>& product : ProductManager::Instance()->GetAllProducts()) {
                const Ref<ShopProduct> unit = ProductManager::Instance()->SpawnProduct(product);
                // Puts the product straight on the place instead of handing it to the counter, so
                // that each one is tried on each place whatever lies on the belt.
                unit->PlaceOnSpot(place, ShopProduct::Location::OnCheckout, 0, true, false);
                const base::Rect drawn = OnScreen(unit->Object());
                // Destroyed as soon as it is measured, and before the checks, so that the next
                // product finds the place free.
                unit->Object().Destroy();
                const std::string seen =
                    fmt::format("{} on place {} at {}x{}", product->ProductId(), index, width, height);
                // A rectangle lies wholly on the screen when its first corner and the opposite one
                // do.
                EXPECT_TRUE(screen.Contains(drawn.position) && screen.Contains(drawn.position + drawn.size)) << seen;
                for (const Ref<engine::Widget>& button : buttons)
                    EXPECT_FALSE(overlap(drawn, button->ScreenRect())) << seen << " under " << button->Object().Path();
            }
        }
    }
}

/// Puts something large there, which people have to walk around.
static Ref<SceneObject> Block(Vec3 place) {
    const Ref<SceneObject> barrier = SceneObject::Create("Barrier");
    barrier->SetLayer(7); // That of furniture.
    barrier->SetPosition(place);
    barrier->Add<engine::BoxCollider>()->SetSize({3, 2, 3});
    // Comes after the collider is in place, as the navmesh is built from what stands there at that
    // moment. A caller who takes the barrier away has to update it again, or people keep walking
    // round nothing.
    Environment::Instance()->GetSupermarket()->UpdateNavmesh();
    return barrier;
}

TEST_F(CheckoutTest, AQueueThatWasBlockedMovesUpOnceTheWayIsClear) {
    EnterRegister();
    Building().SetOpen(true);
    Await([] { return Counter().GetQueueLength() == 2; });
    Building().SetOpen(false);
    program.StepSeconds(10);

    // The barrier is destroyed at once, but the navmesh was built with it and is not updated here.
    // The way to the counter therefore stays closed for people although nothing stands in it.
    Block(Counter().GetCheckoutPosition()->Position())->Destroy();
    Serve();
    program.StepSeconds(5);
    // The second customer must not have got there yet, or the wait after the update would not show
    // that it moved up because the way opened.
    ASSERT_TRUE(Counter().CheckoutedProducts().empty());

    Building().UpdateNavmesh();
    Await([] { return !Counter().CheckoutedProducts().empty(); }, 10);
}

TEST_F(CheckoutTest, ACustomerCutOffOnItsWayToTheCounterWaitsToGetThere) {
    Invite();
    Await([] { return Counter().GetQueueLength() == 1; });
    const Ref<SceneObject> barrier = Block(Counter().GetCheckoutPosition()->Position());
    program.StepSeconds(10);
    // Ten seconds cut off are not enough to make it lay its goods down from where it stands.
    EXPECT_TRUE(Counter().CheckoutedProducts().empty());

    barrier->SetActive(false);
    Building().UpdateNavmesh();
    Await([] { return !Counter().CheckoutedProducts().empty(); }, 10);
}

TEST_F(CheckoutTest, ACustomerCutOffFromTheCounterForGoodGivesUpAndItsGoodsGoBack) {
    const Ref<StoreClient> client = Invite();
    Await([] { return Counter().GetQueueLength() == 1; });
    Block(Counter().GetCheckoutPosition()->Position());
    // Its patience is bounded on both sides: after a minute it must still be there, and by the end
    // of the next it must be gone.
    program.StepSeconds(60);
    ASSERT_TRUE(client);
    Await([&] { return !client; }, 60);
    EXPECT_EQ(Counter().GetQueueLength(), 0);
    // Giving up puts the goods back on the shelves, and the customer must no longer be counted as
    // a shopper either.
    EXPECT_EQ(ApplesLeft(), AppleStock);
    EXPECT_FALSE(ClientManager::Instance()->HasShopingClients());
}

TEST_F(CheckoutTest, ACustomerGoesRoundThePlayerAndWaitsAStepAwayFromThemOnItsSpot) {
    // Measures across the floor only, and finds the player at each call because the restarts in
    // the loop replace it.
    const auto apart = [&](const Ref<StoreClient>& client) {
        return (client->Object().Position() - engine::Scene::Find("Player")->Position()).WithY(0).Length();
    };
    // Standing still in the doorway, just inside, on the door's line and just outside, then on the spot at the counter.
    Ref<StoreClient> client;
    // Starts above any distance that occurs, so that the first measurement replaces it; it is set
    // back before each part for the same reason.
    float closest = 100;
    for (const float doorway : {0.3f, 0.0f, -0.3f}) {
        Restart();
        engine::Scene::Find("Player")->SetPosition({0, 0, doorway});
        client = Invite();
        closest = 100;
        ASSERT_TRUE(program.StepUntil(
            [&] {
                // The condition is asked while the game steps, which makes it the place to record
                // the closest approach on the whole way in.
                closest = std::min(closest, apart(client));
                return Counter().GetQueueLength() == 1;
            },
            40))
            << "it never got past the player at " << doorway;
        EXPECT_GT(closest, 0.5f) << "on the way in past the player at " << doorway;
    }
    // Taken only now, after the last restart, so that the reference stays good to the end.
    SceneObject& player = *engine::Scene::Find("Player");
    const Vec3 spot = Counter().GetCheckoutPosition()->Position();
    player.SetPosition(spot);
    closest = 100;
    // Steps frame by frame rather than over the whole time at once, so that a brief step too close
    // is not missed.
    for (int frame = 0; frame < 60 * 15; ++frame) {
        program.Step();
        closest = std::min(closest, apart(client));
    }
    EXPECT_GT(closest, 0.9f) << "at the counter";
    EXPECT_TRUE(Counter().CheckoutedProducts().empty()) << "it waits";
    // Two to the side frees the spot, and the customer that waited has to come up and lay its
    // goods down.
    player.SetPosition(spot + Vec3{-2, 0, 0});
    Await([] { return !Counter().CheckoutedProducts().empty(); }, 10);
}

// Behind the counter, between it and the wall, is the cashier's: the player's, or a hired cashier's.
static bool OnTheCashiersSide(const SceneObject& counter, Vec3 point) {
    // Splits the offset from the counter into a part towards the back and a part along it. A point
    // 1.15 behind and 1.2 along counts as the cashier's side; one 0.8 behind and 1.9 along is
    // beside the end and does not.
    const Vec3 offset = (point - counter.Position()).WithY(0);
    const Vec3 along = counter.Rotation() * Vec3{1, 0, 0};
    return Dot(offset, -counter.Forward()) > 0.43f && std::abs(Dot(offset, along)) < 1.35f;
}

TEST_F(CheckoutTest, NoWayLeadsCustomersBehindTheCounterButTheCashierGetsThere) {
    const SceneObject& counter = Counter().Object();
    const Vec3 door = Counter().GetQueuePosition()->Position();
    const Vec3 register_ = engine::Scene::Find("PlayerPosition")->Position();
    // Checks the helper first: if it did not place the cashier's own spot behind the counter, the
    // checks on customers below would pass for nothing.
    ASSERT_TRUE(OnTheCashiersSide(counter, register_));
    for (const float across : {-1.2f, 0.0f, 1.2f}) {
        const Vec3 behind = register_ + counter.Rotation() * Vec3{across, 0, 0};
        // A path may be empty or end short of its goal, so what counts is where its last corner
        // would leave the customer.
        const engine::NavPath customers = engine::Navigation::FindPath(door, behind);
        EXPECT_TRUE(customers.corners.empty() || !OnTheCashiersSide(counter, customers.corners.back())) << across;
        // Not even a customer's shoulder.
        EXPECT_FALSE(engine::Navigation::NearestPoint(behind, 0.3f)) << across;
        // The last argument opens the way that the same search without it must not find.
        const engine::NavPath cashiers = engine::Navigation::FindPath(door, behind, true);
        // Stops the test if there is no full path, because the last corner is read next and an
        // empty path has none.
        ASSERT_EQ(cashiers.status, engine::PathStatus::Complete) << across;
        EXPECT_LT(Distance(cashiers.corners.back(), behind), 0.1f) << across;
    }
}

// Wherever the player stands, behind the counter or beside its ends, a customer stays on its own side of the counter.
TEST_F(CheckoutTest, ACustomerNeverStepsBehindTheCounterWhereverThePlayerStands) {
    const SceneObject& first = Counter().Object();
    // Only plain vectors are kept from this counter. The restart in each round replaces the object
    // itself, which is why it is looked up again there.
    const Vec3 middle = first.Position(), along = first.Rotation() * Vec3{1, 0, 0}, back = -first.Forward();
    const Vec3 places[] = {
        middle + back * 1.15f,                // In the register.
        middle + back * 1.15f + along * 1.2f, // Behind the belt's far end.
        middle + back * 0.8f - along * 1.9f,  // Beside the counter's end, where one leaves the register.
        middle + back * 0.8f + along * 1.9f,  // Beside the other end.
    };
    for (const Vec3 place : places) {
        Restart();
        const SceneObject& counter = Counter().Object();
        engine::Scene::Find("Player")->SetPosition(place);
        const Ref<StoreClient> client = Invite();
        bool strayed = false;
        ASSERT_TRUE(program.StepUntil(
            [&] {
                // Once set it stays set, so a single frame on the wrong side counts even if the
                // customer steps back. The reference is tested first, in case the customer is
                // gone.
                strayed = strayed || (client && OnTheCashiersSide(counter, client->Object().Position()));
                return !Counter().CheckoutedProducts().empty();
            },
            90))
            << "never served with the player at " << place.x << ", " << place.z;
        EXPECT_FALSE(strayed) << "with the player at " << place.x << ", " << place.z;
    }
}

TEST_F(CheckoutTest, NobodyBuysWhatIsTooDear) {
    // Raised before the customer comes in, since it is while shopping that the price decides.
    Product(Apples)->SetMyStorePrice(50);
    const Ref<StoreClient> client = Invite();
    Await([&] { return !client; });
    EXPECT_EQ(ApplesLeft(), AppleStock);
}

TEST_F(CheckoutTest, ACustomerWhoseCupboardWasPackedGoesHome) {
    const Ref<StoreClient> client = Invite();
    const Ref<Cupboard> crates = Crates();
    // The cupboard leaves the building's list before its object is destroyed, while the customer
    // is already on its way to it.
    Building().RemoveFurniture(crates);
    crates->Object().Destroy();
    Await([&] { return !client; });
    EXPECT_FALSE(ClientManager::Instance()->HasShopingClients());
}

TEST_F(CheckoutTest, TheTillReadsFromTheRightInArabic) {
    EnterRegister();
    InviteToCounter();
    ScanAll();
    // Gives how far the caption lies to the right of its amount, negative when it is on the left,
    // together with its alignment.
    const auto row = [this] {
        const Ref<SceneObject> caption = program.FindAll("ReceivedCaption").at(0);
        const Ref<SceneObject> amount = program.FindAll("ReceivedAmount").at(0);
        return std::pair{caption->LocalPosition().x - amount->LocalPosition().x,
                         caption->Get<engine::WorldText>()->align};
    };
    const struct {
        const char* language;
        // Arabic comes twice in a row to show that the row is not mirrored back by a second
        // payment, and English comes again to show that the mirroring is undone.
        bool captionOnTheRight;
    } cases[] = {{"en", false}, {"ar", true}, {"ar", true}, {"en", false}};
    for (const auto& c : cases) {
        engine::Localisation::Select(c.language);
        // Started after the language is chosen, so that the till lays out its row for it.
        // Cancelling at the end lets the next round begin without an open payment.
        Counter().StartPayment(CheckoutType::Cash);
        const auto [captionToTheRight, align] = row();
        EXPECT_EQ(captionToTheRight > 0, c.captionOnTheRight) << c.language;
        EXPECT_EQ(align, c.captionOnTheRight ? engine::WorldText::Align::Right : engine::WorldText::Align::Left);
        Counter().CancelPayment();
    }
}

} // namespace game
