/*
 * Measures a scrolled frame of a bare ListView at two lengths. The scene builds a document with
 * one list, gives it callbacks for count, creation and binding, and then refreshes it. Each timed
 * pass moves the offset by one row and steps the engine.
 */
#include "base/Files.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/elements/Controls.h"
#include "engine/ui/elements/Document.h"
#include "engine/ui/elements/ListView.h"
#include "tools/drive/driver/Driver.h"

#include <benchmark/benchmark.h>
#include <filesystem>

namespace bench {
namespace {

using namespace engine::elements;
using base::Ref;

/// The engine alone, with one shown document holding a list as tall as the screen.
class ListScene : private drive::Driver {
public:
    explicit ListScene(int items)
        : Driver({.dataFolder = base::CreateTemporaryFolder("list-bench"), .assetFolders = {}, .boot = {}}),
          items(items) {
        Restart();
        const Ref<engine::SceneObject> object = engine::SceneObject::Create("Doc");
        const Ref<Document> document = object->Add<Document>();
        document->SetEnabled(false);
        document->SetLayout(base::Json::Parse(R"({"children": [{"type": "ListView", "name": "list"}]})"));
        document->SetEnabled(true);
        list = document->Root()->Query<ListView>("list");
        // Reads the member through this, since the constructor's parameter of the same name is
        // gone by the time the list asks again.
        list->itemCount = [this] { return this->items; };
        list->makeItem = [] { return Element::Create<Label>().As<Element>(); };
        // The cast holds because makeItem creates nothing but Labels.
        list->bindItem = [](Element& row, int index) {
            static_cast<Label&>(row).SetText(fmt::format("{} a console line of a usual length, more or less", index));
        };
        list->SetItemHeight(18);
        list->RefreshItems();
        Step();
    }
    ~ListScene() override {
        Quit();
        std::filesystem::remove_all(DataFolder());
    }

    /// Scrolls by one row and draws the frame.
    void ScrollFrame() {
        // Returns to the top when 40 items or fewer would be left below the offset. With 50 items
        // of height 18 the limit is 180, so the offset takes eleven values, 0 to 180.
        offset = offset + 18 > list->ItemHeight() * float(items - 40) ? 0 : offset + 18;
        list->SetOffset(offset);
        Step();
    }
    int Rows() const { return list->RowCount(); }

private:
    int items;
    Ref<ListView> list;
    float offset = 0;
};

// The console's list at 50 lines and full (3,100): a frame should cost the same.
void ScrollingAList(benchmark::State& state) {
    ListScene scene(int(state.range(0)));
    for (auto _ : state)
        scene.ScrollFrame();
    // Shows beside the time how many rows the list holds, which explains a difference between the
    // two lengths.
    state.counters["rows"] = scene.Rows();
}
BENCHMARK(ScrollingAList)->Arg(50)->Arg(3100)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace bench
