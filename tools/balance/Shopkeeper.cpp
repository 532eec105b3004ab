/*
 * Runs the game as a player would, one job at a time, until its day number changes. Each turn
 * looks at the state of the game afresh, picks the most pressing job and carries it out by taps,
 * keys and walking, so nothing has to be remembered between jobs. A job that cannot go on throws
 * `InvalidOperationError`; the next turn then recovers, and the one after picks a job again. The
 * figures of the day gather in `today`, partly here and partly in the jobs at the computer.
 */
#include "tools/balance/Shopkeeper.h"

#include "app/wiring/Boot.h"
#include "engine/navigation/Navigation.h"
#include "engine/render/Camera.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scene.h"
#include "game/core/catalogue/IBuyable.h"
#include "game/core/economy/BillsManager.h"
#include "game/core/economy/StoreLevelManager.h"
#include "game/core/flow/GameManager.h"
#include "game/core/save/DataSaver.h"
#include "game/store/cardboxes/CardboxGeneral.h"
#include "game/store/checkout/Checkout.h"
#include "game/store/customers/StoreClient.h"
#include "game/store/furniture/Furniture.h"
#include "game/store/interaction/InteractionSystem.h"
#include "game/store/world/Environment.h"
#include "game/store/world/Supermarket.h"
#include "game/ui/hud/ActionButton.h"

namespace game {
namespace {

constexpr double LongestDay = 20 * 60; ///< Seconds.

/// What closes each window that may come up unasked, or be left open by a job that went wrong.
constexpr const char* WaysOut[] = {
    "RateUsWindowScreen/no",    "RateUsWindowScreen/close", "NoAdsUpsellWindowScreen/cancel",
    "ContextOfferScreen/close", "IncomeBonusScreen/close",  "LevelUpWindowScreen/claim",
    "QuestsScreen/close",       "EditPriceScreen/close",    "WarehouseScreen/close",
    "ShopScreen/close",
};

} // namespace

// Starts the game twice. The first start brings up `DataSaver`, whose progress is then moved on,
// and the second lets the game begin from that progress.
Shopkeeper::Shopkeeper(const std::string& dataFolder, std::uint64_t seed)
    : Driver({.dataFolder = dataFolder, .assetFolders = {}, .boot = app::Boot, .seed = seed}), random(seed) {
    AwaitStart();
    DataSaver::Instance()->SetTutorialStep(1000);
    DataSaver::Instance()->IncreaseGameRuns();
    AwaitStart();
}

void Shopkeeper::OnStarting() {
    base::LogWritten() += {this, [this](const base::LogLine& line) {
                               // Only the first error is kept, since later ones may merely follow
                               // from it. `PlayDay` throws it after the job in hand.
                               if (line.IsError() && firstError.empty())
                                   firstError = line.text;
                           }};
}

void Shopkeeper::AwaitStart() {
    Restart();
    if (!StepUntil([] { return GameManager::Instance()->IsGameInitialized(); }))
        throw std::runtime_error("The game does not start.");
    StepSeconds(1);
}

Supermarket& Shopkeeper::Building() {
    return *Environment::Instance()->GetSupermarket();
}

Checkout& Shopkeeper::Counter() {
    return *Building().GetCheckouts().front();
}

float Shopkeeper::Money() {
    return DataSaver::Instance()->GetDollars();
}

Shopkeeper::Day Shopkeeper::PlayDay() {
    today = {};
    // Opening stock counts against the day and closing stock for it, so goods bought but unsold
    // cost nothing. With 100 at the start, 50 spent, 80 taken, 10 of rent and 110 left, profit is
    // -100 - 50 + 80 - 10 + 110 = 30, which is takings less rent and the 40 that the sold goods
    // cost.
    today.profit = -StockValue();
    const base::Stopwatch watch;
    const int number = DataSaver::Instance()->GetDayNumber();
    std::string lastMishap;
    for (bool failed = false; DataSaver::Instance()->GetDayNumber() == number;) {
        try {
            // The flag is cleared before recovering, so a recovery that works is followed by a
            // job, and one that throws sets it again and is repeated. The prefix must match the
            // text of the driver's error, or the longer way out is not taken.
            if (std::exchange(failed, false)) {
                Recover(lastMishap.starts_with("The walk got stuck"));
            } else {
                DoNextJob();
                // What went wrong before a job that went right no longer says why the day drags on.
                lastMishap.clear();
            }
        } catch (const base::InvalidOperationError& error) {
            // A window came up, or something stood in the way. Jobs follow from the state, so it is simply tried again.
            lastMishap = error.what();
            failed = true;
            // Lets the game move on a little, even if the job failed at its very start.
            Step();
        }
        if (!firstError.empty())
            throw std::runtime_error("The game logged an error: " + firstError);
        if (watch.Seconds() > LongestDay)
            throw std::runtime_error(
                fmt::format("The day does not end. {}{}", lastMishap.empty() ? "" : lastMishap + " ", WhoIsStillIn()));
    }
    today.minutes = watch.Seconds() / 60;
    today.profit += StockValue();
    today.money = Money();
    today.level = StoreLevelManager::Instance()->GetStoreLevel() + 1;
    if (const auto goal = NextGoal())
        today.goal = fmt::format("{} (${:.0f})", NameOf(*goal), goal->GetPrice());
    return today;
}

std::string Shopkeeper::WhoIsStillIn() {
    return fmt::format("{} customers are still in the store, and {} goods lie on the counter.",
                       engine::Scene::FindAll<StoreClient>().size(), Counter().CheckoutedProducts().size());
}

// The order is the priority. Full hands come first, and furniture before the general test, which
// would match it too. Customers come before the computer, and the computer before unpacking. With
// nothing to do it waits half a second, so that the game's time passes.
void Shopkeeper::DoNextJob() {
    DismissWindows();
    if (InteractionSystem::Instance()->CurrentGrabbedObject().As<Furniture>())
        SetUpFurniture();
    else if (InteractionSystem::Instance()->CurrentGrabbedObject())
        PutBoxAway();
    else if (Sees("endDay"))
        EndDay();
    else if (!Building().IsOpen() && !Building().GetAvailableProducts().empty())
        OpenStore();
    else if (IsCustomerWaiting())
        Serve();
    else if (ShouldVisitComputer())
        UseComputer();
    else if (const Ref<CardboxGeneral> box = FindBoxToUnpack())
        Unpack(box);
    else
        StepSeconds(0.5);
}

void Shopkeeper::Recover(bool stuck) {
    DismissWindows();
    HoldKey("s", 0.3);
    // The side depends on the frame number, so repeated attempts need not push the same way.
    HoldKey(Clock::Frame() % 2 ? "a" : "d", 0.3);
    if (!stuck)
        return;
    // The floor plan knows nothing of people. A queue for the till can wall in whoever stands between it and a wall,
    // and the way out is round its end, which a few steps somewhere else find.
    const float angle = std::uniform_real_distribution(0.0f, 2 * base::Pi)(random);
    const float distance = std::uniform_real_distribution(1.5f, 3.0f)(random);
    // The camera is at eye height, so its position is brought down to the floor before the search.
    // If no point is found there is no walk, and a later attempt draws another direction.
    const Vec3 here = engine::Camera::Main()->Object().Position().WithY(0);
    if (const auto spot =
            engine::Navigation::NearestPoint(here + Vec3(std::cos(angle), 0, std::sin(angle)) * distance, 1))
        WalkTo(*spot, 0.3f);
}

void Shopkeeper::DismissWindows() {
    // The level-up window holds its buttons back for a while.
    if (Sees("LevelUpWindowScreen"))
        StepSeconds(4);
    // A single pass: a window covered by one further down the list stays until the next call.
    for (const char* path : WaysOut) {
        if (!Sees(path))
            continue;
        try {
            Tap(path);
            StepSeconds(0.5);
        } catch (const base::InvalidOperationError&) {
            // Another window lies on top. This one's turn comes next time.
        }
    }
}

void Shopkeeper::OpenStore() {
    LeaveRegister();
    WalkTo({0.8f, 0, 1.2f});
    Touch(engine::Scene::Find("OpenSign")->Position());
}

void Shopkeeper::EndDay() {
    // Copied, and the rent read, before the taps move the game on to the next day. `today` is
    // filled in after them, so a tap that throws leaves it as it was.
    const BillsRecord bills = *BillsManager::Instance()->CurrentBills();
    const float rent = BillsManager::Instance()->GetBill();
    Tap("endDay");
    Tap("nextDay");
    StepSeconds(2);
    today.customers = bills.Checkouts;
    today.takings = bills.Income;
    today.profit += bills.Income - rent;
}

void Shopkeeper::Press(ActionType type) {
    // Gives the buttons two frames to follow the latest state. The button is then found by its
    // action, not its place.
    Step(2);
    for (const Ref<ActionButton>& button : engine::Scene::FindAll<ActionButton>()) {
        if (button->CurrentAction()->ActionType() != type)
            continue;
        TapAt(button->Object().Get<engine::Widget>()->ScreenRect().Center());
        return StepSeconds(0.3);
    }
    throw base::InvalidOperationError("There is no button for " + base::NameOf(type));
}

void Shopkeeper::Touch(Vec3 point) {
    AimAt(point);
    // Aiming has put the point in the middle of the screen, so that is where the finger goes.
    TapAt(Vec2(engine::Application::ScreenWidth(), engine::Application::ScreenHeight()) / 2);
    StepSeconds(0.4);
}

void Shopkeeper::Stand(Vec3 place, Vec3 direction) {
    WalkTo(place, 0.12f);
    // Measured from where the camera ended up, not from `place`, so stopping slightly off does not
    // turn the view.
    AimAt(engine::Camera::Main()->Object().Position() + direction * 50);
}

} // namespace game
