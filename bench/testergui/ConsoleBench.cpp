#include "base/Files.h"
#include "engine/ui/elements/ListView.h"
#include "sdk/core/Core.h"
#include "sdk/core/CoreTypes.h"
#include "sdk/testergui/TesterGUIService.h"
#include "sdk/testergui/TesterGUITypes.h"
#include "sdk/testergui/console/OutputPanel.h"
#include "tools/drive/driver/Driver.h"

#include <benchmark/benchmark.h>
#include <filesystem>

namespace bench {
namespace {

using namespace Halvern;
using base::Ref;

/// The SDK with the tester GUI open over an empty scene, its console holding that many lines.
class OpenConsole : private drive::Driver {
public:
    explicit OpenConsole(int lines)
        : Driver({.dataFolder = base::CreateTemporaryFolder("console-bench"), .assetFolders = {}, .boot = [] {
                      RegisterCoreTypes();
                      TesterGUI::RegisterTesterGUITypes();
                  }}) {
        Restart();
        Core::Initialize();
        Step(3);
        const Ref<TesterGUI::TesterGUIService> service =
            Core::GetService<TesterGUI::ITesterGUIService>().As<TesterGUI::TesterGUIService>();
        service->Show();
        console = dynamic_cast<TesterGUI::Output::OutputPanel*>(service->Console().get());
        console->Clear();
        for (int i = 0; i < lines; ++i)
            base::LogInfo("{} a console line of a usual length, with a number or two: {}", i, i * 7);
        console->SetAutoScroll(false);
        Step(2);
        list = console->ListView();
    }
    ~OpenConsole() override {
        Quit();
        std::filesystem::remove_all(DataFolder());
    }

    /// Scrolls the console by a row, over the same ten rows whatever the length, and draws the frame.
    void ScrollFrame() {
        const float end = list->ItemHeight() * 10;
        offset = offset + list->ItemHeight() > end ? 0 : offset + list->ItemHeight();
        list->SetOffset(offset);
        Step();
    }
    int Rows() const { return list->RowCount(); }
    int Lines() const { return console->GetList().Count(); }

private:
    TesterGUI::Output::OutputPanel* console = nullptr;
    Ref<engine::elements::ListView> list;
    float offset = 0;
};

// The tester GUI's console at 50 lines and full (3,000 and a chunk of 100): a scrolled frame should cost the same,
// for only the rows on screen exist.
void ScrollingTheConsole(benchmark::State& state) {
    OpenConsole scene(int(state.range(0)));
    for (auto _ : state)
        scene.ScrollFrame();
    state.counters["rows"] = scene.Rows();
    state.counters["lines"] = scene.Lines();
}
BENCHMARK(ScrollingTheConsole)->Arg(50)->Arg(3100)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace bench
