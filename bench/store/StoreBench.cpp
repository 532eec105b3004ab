#include "app/wiring/Boot.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/Scene.h"
#include "game/core/catalogue/FurnitureData.h"
#include "game/core/catalogue/ProductData.h"
#include "game/core/catalogue/ProductManager.h"
#include "game/core/flow/GameManager.h"
#include "game/core/save/DataSaver.h"
#include "game/store/furniture/Cupboard.h"
#include "game/store/furniture/FurnitureManager.h"
#include "game/store/furniture/Shelf.h"
#include "game/store/world/Environment.h"
#include "game/store/world/Supermarket.h"
#include "tools/drive/driver/Driver.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>

namespace bench {
namespace {

using namespace game;

constexpr int WideShelf = 102;
constexpr int Cupboards = 40;
constexpr int Characters = 12;

/// The shipped game, grown to its largest, in a data folder of its own.
class BigStore : private drive::Driver {
public:
    explicit BigStore(int units) : Driver({.dataFolder = NewFolder(), .assetFolders = {}, .boot = app::Boot}) {
        AwaitStart();
        DataSaver& save = *DataSaver::Instance();
        save.SetTutorialStep(1000);
        save.IncreaseGameRuns();
        for (std::size_t section = 0; section < Building().AllSections().size(); ++section)
            save.IncreaseStoreEnlargements();
        Furnish(units);
        AwaitStart();
        for (int index = 0; index < Characters; ++index)
            walkers.push_back(Template("templates/people/Customer0").Instantiate<engine::NavAgent>(AnyAisle(), {}));
    }
    ~BigStore() override {
        Quit();
        std::filesystem::remove_all(DataFolder());
    }

    static Supermarket& Building() { return *Environment::Instance()->GetSupermarket(); }

    /// A frame in which everybody is on the way somewhere.
    void PlayFrame() {
        for (const Ref<engine::NavAgent>& walker : walkers) {
            if (walker->RemainingDistance() < 0.5f)
                walker->SetPath(walker->FindPath(AnyAisle()));
        }
        Step();
    }

private:
    static std::string NewFolder() {
        std::string name = std::filesystem::temp_directory_path() / "store-bench-XXXXXX";
        return mkdtemp(name.data());
    }
    static Vec3 AnyAisle() {
        return {Random::Range(-5.0f, 5.0f), 0, 10.3f + 2 * static_cast<float>(Random::Range(0, 8))};
    }

    void OnStarting() override {
        base::LogWritten() += [](const base::LogLine& line) {
            if (line.IsError())
                fmt::print(stderr, "{}\n", line.text);
        };
    }

    void AwaitStart() {
        Restart();
        if (!StepUntil([] { return GameManager::Instance()->IsGameInitialized(); }))
            throw std::runtime_error("The game did not start.");
    }

    static void Furnish(int units) {
        auto goods = ProductManager::Instance()->GetAllProducts();
        std::erase_if(goods,
                      [](auto& each) { return each->StorageType() != StorageType::Shelf || each->AmountInBox() < 12; });
        const auto data = FurnitureManager::Instance()->GetFurnitureDataById(WideShelf);
        for (int index = 0; index < Cupboards; ++index) {
            const float columns[] = {-4.9f, -2.9f, 1, 3, 5};
            const Vec3 place{columns[index % 5], 0, 11.3f + 2 * static_cast<float>(index / 5)};
            const auto cupboard = data->ProductTemplate().Instantiate<Cupboard>(place, Quat::Euler(0, 180, 0));
            cupboard->SetFurnitureData(data);
            Building().AddNewFurnitureIfNeeded(cupboard);
        }
        for (const Ref<Cupboard>& cupboard : Building().GetCupboards()) {
            for (const Ref<Shelf>& shelf : cupboard->Shelves()) {
                if (units <= 0 || cupboard->GetStoredType() != StorageType::Shelf)
                    break;
                shelf->SpawnInitialProducts(Random::Pick(goods), std::min(units, 12));
                units -= 12;
            }
        }
    }

    std::vector<Ref<engine::NavAgent>> walkers;
};

/// Game logic, physics, navigation and the screens' bookkeeping; nothing is drawn.
void StoreFrame(benchmark::State& state) {
    BigStore store(static_cast<int>(state.range(0)));
    std::vector<double> frames;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        store.PlayFrame();
        frames.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(frames);
    state.counters["median_ms"] = frames[frames.size() / 2];
    state.counters["worst_ms"] = frames.back();
}

void RebuildWalkways(benchmark::State& state) {
    BigStore store(4000);
    for (auto _ : state)
        BigStore::Building().UpdateNavmesh();
}

BENCHMARK(StoreFrame)->Arg(400)->Arg(4000)->Iterations(1800)->Unit(benchmark::kMillisecond);
BENCHMARK(RebuildWalkways)->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace bench
