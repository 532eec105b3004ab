// The speed of the whole game, measured on its largest store. Each mode prints "name value" lines:
//   store_bench logic               a busy day without drawing, with 400 and with 4,000 units
//   store_bench frame               one picture down an aisle, one immediate save, and the peak memory of it all
//   store_bench boxes               the busy day and the picture again, with 1,000 full boxes standing about
//   store_bench picture PNG [BOXES] that picture, to see what is measured
//   store_bench prepare DIR [BOXES] leaves the full store in DIR, with that many boxes, for
//   store_bench start DIR           which starts from it at sixty frames a second and times it from the fork

#include "app/wiring/Boot.h"
#include "base/Files.h"
#include "bench/store/BigStore.h"
#include "engine/host/Window.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/Offscreen.h"
#include "engine/scene/Scene.h"
#include "game/core/flow/GameManager.h"
#include "game/core/save/DataSaver.h"
#include "game/store/orders/OrdersManager.h"
#include "game/store/world/Environment.h"

#include <QImage>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <time.h>
#include <unistd.h>

namespace bench {
namespace {

using namespace game;

constexpr int FullStock = 4000;
constexpr int SmallStock = 400;
constexpr int ManyBoxes = 1000;
constexpr double CustomersArrive = 90; ///< Seconds of game time before the day counts as busy.
constexpr int DayFrames = 60 * 60 * 3; ///< Three minutes of the day, with several timed saves.
constexpr int PictureFrames = 60;
constexpr int Saves = 30;

/// Milliseconds that a run of the work took, sorted.
class Timings {
public:
    template <typename Work>
    void Time(Work&& work) {
        // The game's own clocks are fake here.
        const auto start = std::chrono::steady_clock::now();
        work();
        samples.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    double Percentile(double share) {
        std::ranges::sort(samples);
        return samples.at(std::min(samples.size() - 1, static_cast<std::size_t>(share * double(samples.size()))));
    }

private:
    std::vector<double> samples;
};

/// Game logic, physics, navigation, the screens' bookkeeping and the saves as they fall due; nothing is drawn.
Timings BusyDay(int units, int boxes = 0) {
    BigStore store(units, boxes);
    store.OpenForABusyDay();
    store.StepSeconds(CustomersArrive);
    const int sales = DataSaver::Instance()->GetCheckouts();
    std::size_t people = 0;
    Timings frames;
    for (int frame = 0; frame < DayFrames; ++frame) {
        frames.Time([&] { store.Step(); });
        if (frame % 60 == 0)
            people = std::max(people, engine::Scene::FindAll<engine::NavAgent>().size());
    }
    fmt::print(stderr, "With {} units: {} sales, up to {} people walking\n", units,
               DataSaver::Instance()->GetCheckouts() - sales, people);
    return frames;
}

void Logic() {
    const double small = BusyDay(SmallStock).Percentile(0.5);
    Timings full = BusyDay(FullStock);
    const double median = full.Percentile(0.5);
    PrintFigure("logic_ms_p50", median);
    PrintFigure("logic_ms_p99", full.Percentile(0.99));
    PrintFigure("logic_growth", median / small);
}

// The save that the game makes when it must keep everything now, as on leaving it.
void SaveEverything() {
    OrdersManager::Instance()->SaveData(false);
    Environment::Instance()->SaveData(false);
    DataSaver::Instance()->SaveData(false);
}

/// Pictures down the aisle, 90 s into a busy day, with the game stepping between them.
Timings Pictures(BigStore& store, engine::Offscreen& offscreen) {
    store.OpenForABusyDay();
    store.StepSeconds(CustomersArrive);
    Timings pictures;
    for (int frame = 0; frame < PictureFrames; ++frame) {
        store.Step();
        pictures.Time([&] { offscreen.Draw(1280, 720, BigStore::AisleView()); });
    }
    return pictures;
}

void Frame() {
    engine::Window::KeepFreedMemory();
    BigStore store(FullStock);
    engine::Offscreen offscreen;
    PrintFigure("frame_ms_p50", Pictures(store, offscreen).Percentile(0.5));
    PrintFigure("draw_calls", offscreen.LastStats().drawCalls);

    Timings saves;
    for (int save = 0; save < Saves; ++save) {
        store.Step();
        saves.Time(SaveEverything);
    }
    PrintFigure("save_ms", saves.Percentile(0.5));
    PrintFigure("rss_mb", PeakMemory());
}

// The same store with boxes standing about wherever there is floor, as a player leaves them who orders far ahead.
void Boxes() {
    Timings day = BusyDay(FullStock, ManyBoxes);
    PrintFigure("boxes_logic_ms_p50", day.Percentile(0.5));
    PrintFigure("boxes_logic_ms_p99", day.Percentile(0.99));
    engine::Window::KeepFreedMemory();
    BigStore store(FullStock, ManyBoxes);
    engine::Offscreen offscreen;
    PrintFigure("boxes_frame_ms_p50", Pictures(store, offscreen).Percentile(0.5));
}

void Picture(const std::string& file, int boxes) {
    BigStore store(FullStock, boxes);
    store.OpenForABusyDay();
    store.StepSeconds(CustomersArrive);
    const engine::Bitmap picture = engine::Offscreen().Capture(1280, 720, BigStore::AisleView());
    if (!QImage(picture.rgba.data(), picture.width, picture.height, QImage::Format_RGBX8888).save(file.c_str()))
        throw std::runtime_error("Cannot write " + file);
}

void Prepare(const std::string& folder, int boxes) {
    { BigStore store(FullStock, boxes, folder); }
    // Cloud saving off: a device without a connection does not wait for the cloud copy.
    base::ReplaceFile(folder + "/device/settings.json",
                      R"({"device": {"online": false}, "ads": {"noInterstitials": true},)"
                      R"( "crosspromo": {"noInterstitials": true}})");
}

/// Seconds since the process began, by the kernel's account.
double SinceProcessStart() {
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), {});
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    for (int index = 3; index <= 22; ++index)
        fields >> field;
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9 - std::stod(field) / double(sysconf(_SC_CLK_TCK));
}

/// Paces each frame to a sixtieth of a second, as the window does, so that whatever waits real time waits here too.
void Start(const std::string& folder) {
    using namespace std::chrono;
    drive::Driver game({.dataFolder = folder, .assetFolders = {}, .boot = app::Boot});
    game.Start();
    const auto frame = duration_cast<steady_clock::duration>(duration<double>(drive::Driver::FrameSeconds));
    // The HUD is made under the black cover, before the saved world is back; the start ends when the game has started.
    while (!game::GameManager::Instance()->IsGameInitialized() || !drive::Driver::Sees("dollars")) {
        const auto next = steady_clock::now() + frame;
        game.Step();
        std::this_thread::sleep_until(next);
    }
    PrintFigure("start_ms", SinceProcessStart() * 1000);
    game.Kill();
}

} // namespace
} // namespace bench

int main(int count, char** arguments) {
    const std::vector<std::string> words(arguments + 1, arguments + count);
    try {
        if (words == std::vector<std::string>{"logic"})
            bench::Logic();
        else if (words == std::vector<std::string>{"frame"})
            bench::Frame();
        else if (words == std::vector<std::string>{"boxes"})
            bench::Boxes();
        else if ((words.size() == 2 || words.size() == 3) && words[0] == "picture")
            bench::Picture(words[1], words.size() == 3 ? std::stoi(words[2]) : 0);
        else if ((words.size() == 2 || words.size() == 3) && words[0] == "prepare")
            bench::Prepare(words[1], words.size() == 3 ? std::stoi(words[2]) : 0);
        else if (words.size() == 2 && words[0] == "start")
            bench::Start(words[1]);
        else {
            fmt::print(stderr, "Usage: store_bench logic | frame | boxes | picture PNG [BOXES] | prepare FOLDER "
                               "[BOXES] | start FOLDER\n");
            return 2;
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
