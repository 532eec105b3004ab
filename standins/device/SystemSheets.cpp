/*
 * Queues system sheets so that one is up at a time. Each queued maker also puts a SystemSheet
 * component on its sheet, whose destruction frees the place and posts ShowNext for the following
 * one.
 */
#include "standins/device/SystemSheets.h"

#include "base/MainThread.h"
#include "base/ProcessState.h"
#include "engine/scene/Component.h"

#include <deque>

namespace standins {
namespace {

using engine::Ref, engine::SceneObject;
using Maker = std::function<Ref<SceneObject>()>;

struct Sheets {
    Ref<SceneObject> shown;
    std::deque<Maker> waiting;
};
base::ProcessState<Sheets> sheets;

void ShowNext() {
    // Does nothing while a sheet is up, so it may be called at any moment.
    if (sheets->shown || sheets->waiting.empty())
        return;
    const Maker make = std::move(sheets->waiting.front());
    sheets->waiting.pop_front();
    sheets->shown = make();
}

/// Sits on the sheet that is up, and lets the next one come when it goes.
class SystemSheet : public engine::Component {
public:
    void OnDestroyed() override {
        sheets->shown = nullptr;
        // Posted rather than called, so that the next sheet is not made in the middle of
        // destroying this one.
        base::PostToMainThread(ShowNext);
    }
};

} // namespace

void ShowSystemSheet(Maker make) {
    sheets->waiting.push_back([make = std::move(make)] {
        const Ref<SceneObject> sheet = make();
        sheet->Add<SystemSheet>();
        return sheet;
    });
    ShowNext();
}

} // namespace standins
