/*
 * Grows the game into a full store and plays it as a player would. The constructor starts the
 * game, sets progress and money, buys the sections, furnishes the room and sets down boxes, then
 * starts the game once more. Opening for a busy day is a separate step and needs that started
 * game, since the managers are reached through their instances.
 */
#include "bench/store/BigStore.h"

#include "app/wiring/Boot.h"
#include "base/Files.h"
#include "base/types/JsonReader.h"
#include "engine/render/Camera.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scene.h"
#include "game/core/catalogue/ProductData.h"
#include "game/core/catalogue/ProductManager.h"
#include "game/core/flow/GameManager.h"
#include "game/core/save/DataSaver.h"
#include "game/store/customers/ClientManager.h"
#include "game/store/furniture/Cupboard.h"
#include "game/store/furniture/Shelf.h"
#include "game/store/workers/WorkerManager.h"
#include "game/store/workers/WorkerNPC.h"
#include "game/store/world/Environment.h"
#include "game/store/world/Supermarket.h"
#include "tools/fitout/FitOut.h"

#include <filesystem>
#include <sys/resource.h>

namespace bench {
namespace {

using namespace game;

constexpr int WideShelf = 102;
constexpr float Columns[] = {-4.9f, -2.9f, 1, 3, 5};
// Eight rows of five cupboards run from z = 11.3 to z = 25.3.
constexpr float FirstRow = 11.3f, RowSpacing = 2;

} // namespace

// The folder is copied into the base's settings, not moved, so its name can still be tested for
// keepFolder afterwards.
BigStore::BigStore(int units, int boxes, std::string folder)
    : Driver({.dataFolder = folder.empty() ? base::CreateTemporaryFolder("store-bench") : folder,
              .assetFolders = {},
              .boot = app::Boot}),
      keepFolder(!folder.empty()) {
    // The setup below goes through manager instances, which need a running game.
    AwaitStart();
    DataSaver& save = *DataSaver::Instance();
    save.SetTutorialStep(1000);
    save.IncreaseGameRuns();
    fitout::BuyEverySection();
    save.IncreaseDollars(10'000);
    Furnish(units);
    SetDownBoxes(boxes);
    AwaitStart();
}

// The game quits first, so that it no longer runs on the folder being removed.
BigStore::~BigStore() {
    Quit();
    if (!keepFolder)
        std::filesystem::remove_all(DataFolder());
}

Supermarket& BigStore::Building() {
    return *Environment::Instance()->GetSupermarket();
}

engine::Viewpoint BigStore::AisleView() {
    // The walkway between the second and the third column, from just inside the first row to the back wall.
    return {{(Columns[1] + Columns[2]) / 2, 1.6f, FirstRow - 2}, Quat::Euler(8, 0, 0)};
}

// The doubled braces are fmt escapes: the text read into the live manager is {"maxClients": 12,
// "baseClientsSpawnTime": 2}.
void BigStore::OpenForABusyDay() {
    // The shipped store lets four customers in at a time; here every character shops.
    base::JsonReader().Read(
        base::Json::Parse(fmt::format(R"({{"maxClients": {}, "baseClientsSpawnTime": 2}})", Characters)),
        base::Instance{&base::TypeOf<ClientManager>(), ClientManager::Instance().Get()});
    Building().SetOpen(true);
    HireCashier();
}

// Errors go to stderr, which leaves stdout to the "name value" lines.
void BigStore::OnStarting() {
    base::LogWritten() += [](const base::LogLine& line) {
        if (line.IsError())
            fmt::print(stderr, "{}\n", line.text);
    };
}

void BigStore::AwaitStart() {
    Restart();
    if (!StepUntil([] { return GameManager::Instance()->IsGameInitialized(); }))
        throw std::runtime_error("The game did not start.");
}

// As a player does: with the permit, wait for a candidate at the door, tap them and take them on.
void BigStore::HireCashier() {
    WorkerManager::Instance()->SetAllowWorkersSpawn(true);
    if (!StepUntil([] { return bool(engine::Scene::FindFirst<WorkerNPC>()); }, 60))
        throw std::runtime_error("No one came to be hired.");
    // The search succeeds as soon as a candidate exists; this gives them time to walk up.
    StepSeconds(20);
    const Ref<WorkerNPC> worker = engine::Scene::FindFirst<WorkerNPC>();
    // Aiming brings the point one unit above the worker's position to the middle of the screen,
    // where the tap lands.
    AimAt(worker->Object().Position() + Vec3::Up);
    TapAt(Vec2(engine::Application::ScreenWidth(), engine::Application::ScreenHeight()) / 2);
    StepSeconds(1);
    Tap("WorkerNegotiationsScreen/hire");
    StepSeconds(1);
}

void BigStore::Furnish(int units) {
    auto goods = ProductManager::Instance()->GetAllProducts();
    // What remains can fill a shelf's share of 12 from one box.
    std::erase_if(goods,
                  [](auto& each) { return each->StorageType() != StorageType::Shelf || each->AmountInBox() < 12; });
    for (const auto& product : goods)
        product->SetMyStorePrice(product->MarketPrice());
    // Index 7, for example, gives column 2 and row 1, so x = 1 and z = 13.3.
    for (int index = 0; index < Cupboards; ++index)
        fitout::Place(WideShelf, {Columns[index % 5], 0, FirstRow + RowSpacing * static_cast<float>(index / 5)}, 180);
    for (const Ref<Cupboard>& cupboard : Building().GetCupboards()) {
        for (const Ref<Shelf>& shelf : cupboard->Shelves()) {
            // The break leaves this cupboard only; the outer loop goes on, and once the units are
            // used up each further cupboard stops here at once.
            if (units <= 0 || cupboard->GetStoredType() != StorageType::Shelf)
                break;
            // The last shelf takes the remainder: 400 units fill 33 shelves with 12 and put 4 on
            // the next.
            shelf->SpawnInitialProducts(Random::Pick(goods), std::min(units, 12));
            units -= 12;
        }
    }
}

void BigStore::SetDownBoxes(int boxes) {
    constexpr int Apples = 1;
    // Fewer boxes than asked for would make the figures incomparable, so a shortfall throws.
    if (boxes > 0 && fitout::SetDownBoxes(ProductManager::Instance()->GetProductData(Apples), boxes) < boxes)
        throw std::runtime_error(fmt::format("There is no room for {} boxes.", boxes));
}

void PrintFigure(std::string_view name, double value) {
    // Whole numbers print without decimals, others with two: 3 gives "3" and 2.5 gives "2.50".
    fmt::print("{} {:.{}f}\n", name, value, value == std::round(value) ? 0 : 2);
    std::fflush(stdout);
}

double PeakMemory() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kilobytes. It is a high-water mark that does not fall when memory
    // is freed.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

} // namespace bench
