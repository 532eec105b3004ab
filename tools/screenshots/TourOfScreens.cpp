/*
 * Walks the game's screens and takes a picture of each under a fixed name. VisitScreens sets the
 * order: the first start, the tutorial on the second level, the computer, the windows of the store
 * and then the offers, which call the system sheets halfway. All of them work on one running game
 * through the shared driver, so money, goods, worker and level left by one stop are what the next
 * one finds. Each stop closes what it opened, since a screen left standing would cover the buttons
 * that the next taps look for. Where the game needs time, the tour waits for a condition or lets a
 * number of seconds pass before the picture.
 */
#include "tools/screenshots/Tour.h"

#include "base/Files.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Folders.h"
#include "game/core/catalogue/ProductData.h"
#include "game/core/catalogue/ProductManager.h"
#include "game/core/economy/StoreLevelManager.h"
#include "game/core/flow/GameManager.h"
#include "game/core/flow/Hub.h"
#include "game/core/save/DataSaver.h"
#include "game/store/furniture/Cupboard.h"
#include "game/store/interaction/InteractionSystem.h"
#include "game/store/workers/WorkerManager.h"
#include "game/store/workers/WorkerNPC.h"
#include "game/store/world/Environment.h"
#include "game/store/world/Supermarket.h"
#include "game/ui/customisation/SelectMusicScreen.h"
#include "game/ui/hub/MainUIManager.h"
#include "game/ui/offers/ContextOfferScreen.h"
#include "game/ui/offers/IncomeBonusScreen.h"
#include "game/ui/offers/NoAdsUpsellWindowScreen.h"
#include "game/ui/quests/QuestsScreen.h"
#include "game/ui/rateus/RateUsWindowScreen.h"
#include "platform/IPermissions.h"
#include "tools/fitout/FitOut.h"

namespace game {

void Tour::VisitScreens() {
    VisitFirstStart();
    // On the second level most services still wait for a higher one, as on a first day.
    StoreLevelManager::Instance()->DebugIncreaseLevel();
    // The second level brings the quests button while the tutorial still runs.
    Restart();
    // Must come before SkipTutorial, as the picture needs the tutorial's panel beside the quests
    // button.
    Shoot("tutorial-quests");
    SkipTutorial();
    GameManager::Instance()->OpenComputer();
    driver.Tap("managementTab");
    driver.Tap("servicesTab");
    Shoot("computer-services-level-2");
    // The shop is closed again before the levels rise and the game restarts.
    driver.Tap("ShopScreen/close");
    // Runs for 1, 2 and 3, so three raises come on top of the one above, four in all since the
    // first start.
    for (int level = 1; level < 4; ++level)
        StoreLevelManager::Instance()->DebugIncreaseLevel();
    Restart();
    // The screens stand over the shop front below its sign, which would crowd the bar at the top.
    Look({0, 0, -4.5f}, {0, 0.7f, 0});
    Hub().questsScreen->Show();
    Shoot("quests");
    driver.Tap("QuestsScreen/close");
    VisitComputer();
    VisitWindows();
    VisitOffers();
}

// Has to run on a game that has no progress yet, because the welcome and the naming of the store
// come first. Each confirm opens the next screen, so the taps cannot change places.
void Tour::VisitFirstStart() {
    Shoot("welcome");
    driver.Tap("WelcomeScreen/confirm");
    Shoot("store-name");
    driver.Tap("ShopCustomizationScreen/confirm");
    Shoot("controls-tutorial");
    // The controls are tried out as a player would: one drag of 130 upwards on the left, then 200
    // to the right and 200 back on the right, which leaves the view about where it was.
    driver.Drag({150, 130}, {150, 260}, 2);
    driver.Drag({700, 300}, {900, 300}, 1);
    driver.Drag({900, 300}, {700, 300}, 1);
    driver.StepSeconds(4);
    Shoot("tutorial");
    // The serving steps have the longest texts of the panel.
    for (const int step : {13, 14}) {
        // Stored before the restart, so that the game which comes up starts from this step. The
        // pictures become tutorial-13 and tutorial-14.
        DataSaver::Instance()->SetTutorialStep(step);
        Restart();
        Shoot(fmt::format("tutorial-{}", step));
    }
}

// Fills the cart first, so that the pages are pictured with goods in it and buyCart later has
// something to deliver.
void Tour::VisitComputer() {
    GameManager::Instance()->OpenComputer();
    driver.Tap("AddToCartButton#0");
    driver.Tap("AddToCartButton#2");
    for (const std::string page :
         {"products", "furniture", "decorations", "bank", "looks", "management", "expansions", "services", "items"}) {
        // The page's name serves twice: "bank" taps "bankTab" and gives the picture
        // "computer-bank".
        driver.Tap(page + "Tab");
        Shoot("computer-" + page);
    }
    // The loop ended on the items page, so the bank has to be opened again before its button can
    // be tapped.
    driver.Tap("bankTab");
    driver.Tap("bankPage/dollars100/buy");
    Shoot("purchase-sheet");
    // The purchase is cancelled, so the sheet is pictured without the dollars being bought.
    driver.Tap("PurchaseSheet/cancel");
    driver.StepSeconds(1);
    Hub().selectMusicScreen->Show();
    Shoot("music");
    driver.Tap("SelectMusicScreen/close");
    driver.Tap("productsTab");
    // Counted before the cart is bought. The wait below is for more boxes than this, so boxes
    // already in the store do not end it: with three there, it ends at the fourth.
    const std::size_t boxes = Environment::Instance()->GetAllCardboxes().size();
    driver.Tap("buyCart");
    Shoot("delivery");
    // A gain while the delivery is still under way, to show both in one picture.
    GameManager::Instance()->IncreaseDollars(29.3f);
    Shoot("delivery-gain");
    // The first line arrives while the second is still on its way.
    AwaitOrFail("the first boxes", [&] { return Environment::Instance()->GetAllCardboxes().size() > boxes; });
    driver.StepSeconds(1);
    Shoot("delivery-ready");
}

void Tour::VisitWindows() {
    // One list serves the price label and the warehouse. It must not be empty, as at(0) throws
    // then.
    const auto goods = ProductManager::Instance()->GetAllUnlockedProducts();
    GameManager::Instance()->ShowPriceChangeLabel(goods.at(0));
    Shoot("price");
    driver.Tap("EditPriceScreen/close");

    // Thirty units of each unlocked product go into the warehouse before it is shown, so that its
    // list has rows.
    for (const auto& product : goods)
        DataSaver::Instance()->AddWarehouseProduct(product->ProductId(), 30);
    Hub().ShowWarehouse();
    Shoot("warehouse");
    driver.Tap("WarehouseScreen/close");

    driver.Tap("ActionsScreen/settings");
    Shoot("settings");
    driver.Tap("newGame");
    Shoot("question");
    // Rejecting keeps the game as it is; the stops that follow need its goods and its level.
    driver.Tap("AcceptOrRejectGenericDialog/reject");
    driver.Tap("SettingsScreen/close");

    WorkerManager::Instance()->SetAllowWorkersSpawn(true);
    Ref<WorkerNPC> worker;
    // The condition assigns as well as tests: each try looks for a worker, and the one that ends
    // the wait stays in the variable for the steps below.
    AwaitOrFail("a worker", [&] { return bool(worker = engine::Scene::FindFirst<WorkerNPC>()); });
    driver.StepSeconds(20);
    worker->OnInteraction(*InteractionSystem::Instance());
    driver.StepSeconds(1);
    Shoot("hiring");
    driver.Tap("WorkerNegotiationsScreen/hire");

    // The summary is of a morning that the new cashier worked.
    for (const Ref<Cupboard>& cupboard : Environment::Instance()->GetSupermarket()->GetCupboards())
        fitout::Stock(*cupboard);
    Environment::Instance()->GetSupermarket()->SetOpen(true);
    // Counted from the sales so far, since earlier ones stay in the save: with 5 checkouts done,
    // the wait ends at 13.
    const int sales = DataSaver::Instance()->GetCheckouts() + 8;
    AwaitOrFail("eight sales", [&] { return DataSaver::Instance()->GetCheckouts() >= sales; });
    driver.StepSeconds(3);
    // The offer that a good morning brings waits for another picture.
    if (drive::Driver::Sees("IncomeBonusScreen/close"))
        driver.Tap("IncomeBonusScreen/close");
    // The sales come first, because the summary shows what the day has brought.
    GameManager::Instance()->EndDay();
    Shoot("day-summary");
    driver.Tap("nextDay");
    driver.StepSeconds(1);
}

// Pictures the sheets for consent, permission and the like that belong to the device. Consent is
// shown twice: the choices as opened from the options, then the first page as at a first start. It
// restarts the game in between, so a caller must not hold on to objects of the running scene.
void Tour::VisitSystemSheets() {
    GameManager::Instance()->ShowGDPRFromOptions();
    AwaitOrFail("the consent choices", [] { return drive::Driver::Sees("ConsentScreen/save"); });
    Shoot("consent-choices");
    driver.Tap("ConsentScreen/save");
    driver.StepSeconds(1);
    // The first page comes only to a phone whose owner has not answered yet.
    base::ReplaceFile(engine::Folders::Device() + "/consent.json", "null");
    // The file is read at the start, so the emptied answer counts from here on.
    Restart();
    AwaitOrFail("the consent screen", [] { return drive::Driver::Sees("ConsentScreen/accept"); });
    Shoot("consent");
    driver.Tap("ConsentScreen/accept");
    driver.StepSeconds(1);

    // Removed before the request, so that an earlier answer does not settle it without the sheet,
    // which the wait below counts on.
    base::DeleteFile(engine::Folders::Device() + "/permissions.json");
    platform::Installed<platform::IPermissions>::Get().Request("android.permission.POST_NOTIFICATIONS", {}, {});
    AwaitOrFail("the permission sheet", [] { return drive::Driver::Sees("PermissionSheet/allow"); });
    Shoot("permission");
    driver.Tap("PermissionSheet/allow");
    driver.StepSeconds(1);
}

// Shows each offer directly instead of playing until the game brings it up. Hub() is asked for
// again at each use, which matters here because VisitSystemSheets restarts the game in the middle.
void Tour::VisitOffers() {
    Hub().incomeBonusScreen->Show();
    Shoot("income-bonus");
    driver.Tap("IncomeBonusScreen/free");

    Hub().contextOfferScreen->Show(PriceType::Money, 120);
    Shoot("context-offer");
    driver.Tap("ContextOfferScreen/close");

    Hub().noAdsUpsellWindowScreen->Show();
    driver.StepSeconds(1);
    Shoot("no-ads");
    driver.Tap("NoAdsUpsellWindowScreen/cancel");

    Hub().rateUsWindowScreen->Show();
    Shoot("rate-us");
    // The review sheet comes after two answers, first that the player likes the game and then that
    // they will rate it.
    driver.Tap("RateUsWindowScreen/yes");
    driver.Tap("RateUsWindowScreen/rate");
    AwaitOrFail("the review sheet", [] { return drive::Driver::Sees("ReviewSheet/later"); });
    Shoot("review");
    driver.Tap("ReviewSheet/later");
    driver.StepSeconds(1);
    VisitSystemSheets();

    Hub().ShowLevelUp(4, 100, 5);
    driver.StepSeconds(4);
    Shoot("level-up");
    driver.Tap("LevelUpWindowScreen/claim");
    Hub().questsScreen->Show();
    // The money comes while the quests are open, so the gain is pictured together with that
    // screen.
    GameManager::Instance()->IncreaseDollars(45);
    Shoot("quests-gain");
    driver.Tap("QuestsScreen/close");

    // What a service has done is told over the page, and the money that a window pays shows beside the counter.
    GameManager::Instance()->OpenComputer();
    driver.Tap("managementTab");
    driver.Tap("servicesTab");
    driver.Tap("StoreServiceEntry#0/buy");
    // Much shorter than the other waits, so that the message is still over the page when the
    // picture is taken.
    driver.StepSeconds(0.3);
    Shoot("computer-service-bought");
}

} // namespace game
