#include "tools/screenshots/Tour.h"

#include "base/DateTime.h"
#include "game/core/catalogue/FurnitureData.h"
#include "game/core/catalogue/ProductData.h"
#include "game/core/catalogue/ProductManager.h"
#include "game/core/clock/GameTimeManager.h"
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

namespace game {

namespace {

Supermarket& Building() {
    return *Environment::Instance()->GetSupermarket();
}

void Hold(const std::shared_ptr<GeneralProduct>& contents) {
    Environment::Instance()->SpawnCardbox(contents->CardboxTemplate(), contents, contents->AmountInBox())->Grab(true);
}

void Place(int furnitureId, Vec3 position, float yaw) {
    const auto data = FurnitureManager::Instance()->GetFurnitureDataById(furnitureId);
    const auto cupboard = data->ProductTemplate().Instantiate<Cupboard>(position, Quat::Euler(0, yaw, 0));
    cupboard->SetFurnitureData(data);
    Building().AddNewFurnitureIfNeeded(cupboard);
}

constexpr int WideShelf = 102, Crates = 103, WideFridge = 105, Freezer = 106;

} // namespace

void Tour::VisitWorld() {
    SkipTutorial();
    Look({6, 0, -5}, {0, 2.2f, 0});
    Shoot("street");
    Look({0, 0, 0.5f}, {0, 1.2f, 8});
    Shoot("first-day");
    VisitBoxes();

    FillStore();
    Look({0.3f, 0, 1}, {-1, 1.1f, 10});
    Shoot("full-store");
    Look({-2, 0, 6.2f}, {-3, 1.1f, 8});
    Shoot("aisle");
    VisitFrameRate();
    VisitCheckout();
    VisitTrouble();

    GameTimeManager::Instance()->SetCurrentTime(22 * 3600);
    Look({6, 0, -5}, {0, 2.2f, 0});
    Shoot("night");

    GameTimeManager::Instance()->SetCurrentTime(10 * 3600);
    GameTimeManager::Instance()->ChangeDayState(DayStateType::Day, true);
    driver.Clock().MoveCalendar((DateTime::From(2026, 12, 22) - DateTime::Now()).ticks);
    Restart();
    Look({6, 0, -5}, {0, 2.2f, 0});
    Shoot("christmas");
}

void Tour::VisitFrameRate() {
    const auto counter = Halvern::Core::GetService<Halvern::TesterGUI::FpsCounter::FpsCounterService>();
    counter->Show();
    driver.StepSeconds(4);
    counter->PlaceFPSMarker();
    driver.StepSeconds(1);
    Shoot("frame-rate");
    counter->Hide();
}

void Tour::VisitBoxes() {
    Hold(ProductManager::Instance()->GetAllUnlockedProducts().at(0));
    Shoot("carrying");
    InteractionSystem::Instance()->PerformAction(ActionType::THROW);
    driver.StepSeconds(1);

    Hold(FurnitureManager::Instance()->GetFurnitureDataById(WideFridge));
    driver.Step();
    InteractionSystem::Instance()->PerformAction(ActionType::OPEN);
    driver.StepSeconds(1);
    driver.AimAt({0, 0, 4.5f});
    Shoot("placing");
}

void Tour::FillStore() {
    for (const auto& license : ProductManager::Instance()->LicensedProducts())
        ProductManager::Instance()->UnlockLicense(license);
    for (int section = 0; section < 2; ++section)
        DataSaver::Instance()->IncreaseStoreEnlargements();
    Restart();
    for (const float x : {-4.0f, -2.0f})
        Place(WideShelf, {x, 0, 7.7f}, 180);
    for (const float x : {-4.0f, -2.0f, 0.0f, 2.0f, 4.0f})
        Place(WideFridge, {x, 0, 13.5f}, 180);
    Place(Crates, {-4.4f, 0, 5.2f}, 180);
    Place(Freezer, {3.6f, 0, 9.5f}, 180);
    Building().UpdateNavmesh();

    for (const Ref<Cupboard>& cupboard : Building().GetCupboards()) {
        auto goods = ProductManager::Instance()->GetAllProducts();
        std::erase_if(goods, [&](const auto& each) { return each->StorageType() != cupboard->GetStoredType(); });
        for (const Ref<Shelf>& shelf : cupboard->Shelves()) {
            const auto& product = Random::Pick(goods);
            product->SetMyStorePrice(product->MarketPrice());
            shelf->SpawnInitialProducts(product, product->AmountInBox());
        }
    }
    Building().SetOpen(true);
}

void Tour::VisitCheckout() {
    Checkout& counter = *Building().GetCheckouts().at(0);
    driver.WalkTo(counter.PlayerPosition()->Position(), 0.6f);
    counter.OnInteraction(*InteractionSystem::Instance());

    for (std::set<CheckoutType> seen; seen.size() < 2;) {
        AwaitOrFail("a customer", [&] { return counter.CheckoutedProducts().size() > 0; });
        driver.StepSeconds(3);
        if (seen.empty())
            Shoot("checkout-goods");
        AwaitOrFail("a payment", [&] {
            for (const Ref<ShopProduct>& unit : std::vector(counter.CheckoutedProducts()))
                unit->TryForceScanProduct();
            return counter.IsPaymentDue();
        });
        driver.StepSeconds(2);
        const CheckoutType type = counter.GetCurrentClient()->CurrentCheckoutType();
        counter.StartPayment(type);
        if (seen.insert(type).second)
            Shoot(type == CheckoutType::Cash ? "checkout-cash" : "checkout-card");
        counter.AutoProceedWithPayment();
        Hub().HideGiveChange();
        Hub().HideTerminal();
        driver.StepSeconds(2);
    }
    InteractionSystem::Instance()->PerformAction(ActionType::LEAVE);
}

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
    Building().GetCupboards().at(1)->ExtinguishFire();
}

} // namespace game
