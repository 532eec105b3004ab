/*
 * Pictures the store itself: empty on the first day, fitted out and full of customers, at the
 * checkout, in trouble, at night and at Christmas. VisitWorld leads, and the order matters, since
 * each stop builds on the state that the one before left. The boxes are shown while the floor is
 * still free, FillStore then buys, places and stocks everything, and the checkout and the fire use
 * what it placed. The calendar moves last, because it takes a restart and changes how the store
 * looks.
 */
#include "tools/screenshots/Tour.h"

#include "base/DateTime.h"
#include "game/core/catalogue/FurnitureData.h"
#include "game/core/catalogue/ProductData.h"
#include "game/core/catalogue/ProductManager.h"
#include "game/core/clock/GameTimeManager.h"
#include "game/core/economy/StoreLevelManager.h"
#include "game/core/flow/Hub.h"
#include "game/core/save/DataSaver.h"
#include "game/store/cardboxes/CardboxGeneral.h"
#include "game/store/checkout/Checkout.h"
#include "game/store/checkout/ShopProduct.h"
#include "game/store/customers/StoreClient.h"
#include "game/store/furniture/Cupboard.h"
#include "game/store/furniture/FurnitureManager.h"
#include "game/store/furniture/Shelf.h"
#include "game/store/interaction/InteractionSystem.h"
#include "game/store/upkeep/BlotsSpawner.h"
#include "game/store/upkeep/TrashSpawner.h"
#include "game/store/world/Environment.h"
#include "game/store/world/Supermarket.h"
#include "game/ui/hub/MainUIManager.h"
#include "sdk/core/Core.h"
#include "sdk/testergui/fps/FpsCounterService.h"
#include "tools/fitout/FitOut.h"

namespace game {

namespace {

// Fetches the store afresh at each call, so that no reference outlives a restart. It needs a
// loaded world, as the pointers are followed without a test.
Supermarket& Building() {
    return *Environment::Instance()->GetSupermarket();
}

// Makes a full box and puts it straight into the player's hands. Goods and furniture both pass as
// GeneralProduct, so it serves for either.
void Hold(const std::shared_ptr<GeneralProduct>& contents) {
    Environment::Instance()->SpawnCardbox(contents->CardboxTemplate(), contents, contents->AmountInBox())->Grab(true);
}

// The catalogue's furniture.
constexpr int SmallShelf = 101, WideShelf = 102, Crates = 103, Fridge = 104, WideFridge = 105, Freezer = 106,
              SunglassStand = 107;
// These are catalogue ids, handed to the furniture lookup and to fitout::Place, so a number must
// change together with the catalogue.
constexpr int Baskets = 108, Fern = 109, Chalkboard = 110, Balloons = 111, Flowers = 112, Palm = 113, Gumballs = 114,
              Aquarium = 115;

} // namespace

void Tour::VisitWorld() {
    SkipTutorial();
    Look({6, 0, -5}, {0, 2.2f, 0});
    Shoot("street");
    // From just inside the door, looking towards the back.
    Look({0, 0, 0.5f}, {0, 1.2f, 8});
    Shoot("first-day");
    VisitBoxes();

    FillStore();
    // Long enough for the first customers to come in.
    driver.StepSeconds(40);
    Look({0.3f, 0, 1}, {-1, 1.1f, 10});
    Shoot("full-store");
    Look({-1.3f, 0, 9.5f}, {-2.5f, 1.1f, 11.5f});
    Shoot("aisle");
    VisitFrameRate();
    VisitCheckout();
    VisitTrouble();

    // The time of day is given in seconds: 22 * 3600 is 79,200, ten in the evening.
    GameTimeManager::Instance()->SetCurrentTime(22 * 3600);
    Look({6, 0, -5}, {0, 2.2f, 0});
    Shoot("night");

    // Back to ten in the morning. The state of the day is set as well as the time, so that the
    // evening does not carry over into the last picture.
    GameTimeManager::Instance()->SetCurrentTime(10 * 3600);
    GameTimeManager::Instance()->ChangeDayState(DayStateType::Day, true);
    // The calendar is moved by a distance and not set to a date: on the first of December it would
    // go on by 21 days.
    driver.Clock().MoveCalendar((DateTime::From(2026, 12, 22) - DateTime::Now()).ticks);
    // The game has to start on the new date to come up in its season.
    Restart();
    // The season brings tasks of its own, which a store of this level shows at once.
    if (drive::Driver::Sees("QuestsScreen/close"))
        driver.Tap("QuestsScreen/close");
    Look({6, 0, -5}, {0, 2.2f, 0});
    Shoot("christmas");
}

void Tour::VisitFrameRate() {
    const auto counter = Halvern::Core::GetService<Halvern::TesterGUI::FpsCounter::FpsCounterService>();
    counter->Show();
    driver.StepSeconds(4);
    // Placed after four seconds of readings and one second before the picture, so that the marker
    // has graph on both sides.
    counter->PlaceFPSMarker();
    driver.StepSeconds(1);
    Shoot("frame-rate");
    counter->Hide();
}

// Needs empty hands at the start. The first box is thrown away before the second is taken, since
// the player carries one at a time. The second stays in hand when the method ends, and the restart
// in FillStore follows.
void Tour::VisitBoxes() {
    Hold(ProductManager::Instance()->GetAllUnlockedProducts().at(0));
    Shoot("carrying");
    // Into the corner by the desk, out of the way of the pictures of the full store.
    driver.AimAt({-4, 0.5f, 2});
    InteractionSystem::Instance()->PerformAction(ActionType::THROW);
    driver.StepSeconds(1);

    Hold(FurnitureManager::Instance()->GetFurnitureDataById(WideFridge));
    driver.Step();
    // Opening a box of furniture begins its placing; the aim below then picks the spot on the
    // floor for the picture.
    InteractionSystem::Instance()->PerformAction(ActionType::OPEN);
    driver.StepSeconds(1);
    driver.AimAt({0, 0, 4.5f});
    Shoot("placing");
}

// A shop after weeks of play: three aisles of gondolas behind the first shelf, freezers along the left wall, fridges
// along the right and the back, produce at the back, sunglasses by the door, and decorations wherever there is room.
void Tour::FillStore() {
    for (const auto& license : ProductManager::Instance()->LicensedProducts())
        ProductManager::Instance()->UnlockLicense(license);
    // Eleven raises, for 1 to 11.
    for (int level = 1; level < 12; ++level)
        StoreLevelManager::Instance()->DebugIncreaseLevel();
    DataSaver::Instance()->IncreaseDollars(2400);
    fitout::BuyEverySection();
    // The licences, levels and sections are in place before this restart, and the furniture goes
    // in after it, into the enlarged store.
    Restart();

    for (int index = 0; index < 5; ++index) {
        // Five rows along the store, from 8.93 for the first to 16.77 for the last.
        const float z = 8.93f + 1.96f * static_cast<float>(index);
        // Back to back, each side facing an aisle; the small shelves leave room at the ends of the side aisles.
        const int side = index == 4 ? SmallShelf : WideShelf;
        // Each pair stands 0.25 to either side of its middle line, at -3, 0 and 3 across the
        // store, with the backs together and the turns 180 degrees apart.
        fitout::Place(WideShelf, {-0.25f, 0, z}, 270);
        fitout::Place(WideShelf, {0.25f, 0, z}, 90);
        fitout::Place(side, {-2.75f, 0, z}, 90);
        fitout::Place(WideShelf, {-3.25f, 0, z}, 270);
        fitout::Place(side, {2.75f, 0, z}, 270);
        fitout::Place(WideShelf, {3.25f, 0, z}, 90);
        // The units along the walls have their own spacing of 2.06, so they do not line up with
        // the gondolas: the freezers run from 7 to 15.24 and the fridges from 8.4 to 16.64.
        const float along = 2.06f * static_cast<float>(index);
        fitout::Place(Freezer, {-5.47f, 0, 7 + along}, 90);
        fitout::Place(index == 0 ? Fridge : WideFridge, {5.66f, 0, 8.4f + along}, 270);
    }
    for (const float x : {-3.0f, 3.0f})
        fitout::Place(SunglassStand, {x, 0, 7.7f}, 180);
    for (const float x : {-4.04f, -2.02f, 0.0f, 2.02f, 4.04f})
        fitout::Place(WideFridge, {x, 0, 25.66f}, 180);
    for (const float x : {-3.4f, -1.8f, 1.8f, 3.4f})
        fitout::Place(Crates, {x, 0, 21}, 180);

    fitout::Place(Palm, {-1.7f, 0, 0.6f}, 180);
    fitout::Place(Flowers, {1.7f, 0, 0.6f}, 180);
    fitout::Place(Aquarium, {5.7f, 0, 6.5f}, 270);
    fitout::Place(Gumballs, {4.8f, 0, 5.2f}, 180);
    fitout::Place(Baskets, {-4.1f, 0, 4.2f}, 180);
    fitout::Place(Balloons, {-4.4f, 0, 6.0f}, 180);
    fitout::Place(Fern, {-5.55f, 0, 5.0f}, 90);
    fitout::Place(Chalkboard, {0, 0, 19.5f}, 180);

    // Comes after the last piece is placed, so that the loop reaches them all. The store opens
    // after that, and the first customers find full shelves.
    for (const Ref<Cupboard>& cupboard : Building().GetCupboards())
        fitout::Stock(*cupboard);
    Building().SetOpen(true);
}

// Serves customers at the first counter until one has paid in cash and one by card. The goods are
// pictured for the first customer, and each way of paying the first time it comes up.
void Tour::VisitCheckout() {
    Checkout& counter = *Building().GetCheckouts().at(0);
    driver.WalkTo(counter.PlayerPosition()->Position(), 0.6f);
    counter.OnInteraction(*InteractionSystem::Instance());

    // The number of customers is open: if they pay by cash, cash and card, three are served and
    // the second gives no picture.
    for (std::set<CheckoutType> seen; seen.size() < 2;) {
        AwaitOrFail("a customer", [&] { return counter.CheckoutedProducts().size() > 0; });
        driver.StepSeconds(3);
        if (seen.empty())
            Shoot("checkout-goods");
        AwaitOrFail("a payment", [&] {
            // Loops over a copy, because scanning may change the counter's own list. The condition
            // is tried again until payment is due, so goods that arrive later are scanned too.
            for (const Ref<ShopProduct>& unit : std::vector(counter.CheckoutedProducts()))
                unit->TryForceScanProduct();
            return counter.IsPaymentDue();
        });
        driver.StepSeconds(2);
        const CheckoutType type = counter.GetCurrentClient()->CurrentCheckoutType();
        counter.StartPayment(type);
        // The insertion reports true for a type not yet in the set, which keeps a repeat from
        // taking the same picture again.
        if (seen.insert(type).second)
            Shoot(type == CheckoutType::Cash ? "checkout-cash" : "checkout-card");
        counter.AutoProceedWithPayment();
        // The payment was completed by code and not through the panels, so both are put away here,
        // whichever was up.
        Hub().HideGiveChange();
        Hub().HideTerminal();
        driver.StepSeconds(2);
    }
    InteractionSystem::Instance()->PerformAction(ActionType::LEAVE);
    driver.StepSeconds(2);
    Shoot("checkout-left");
}

// Needs the furnished store, since the fire is set to the second cupboard in the list.
void Tour::VisitTrouble() {
    for (int count = 0; count < 4; ++count) {
        Environment::Instance()->GetBlotsSpawner()->TrySpawnBlot();
        Environment::Instance()->GetTrashSpawner()->SpawnTrash();
    }
    Look({0, 0, 0.5f}, {0, 0, 4});
    Shoot("dirt");

    Building().GetCupboards().at(1)->SetOnFire();
    Look({0.5f, 0, 4}, {0, 1.3f, 7.7f});
    driver.StepSeconds(2);
    Shoot("fire");
    // Put out again, so that the pictures of the night and of Christmas do not show a burning
    // shelf.
    Building().GetCupboards().at(1)->ExtinguishFire();
}

} // namespace game
