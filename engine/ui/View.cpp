/*
 * Takes a view in and out by moving one progress number between 0 and 1 and handing it to the
 * layout item. Show and Hide choose the direction, Begin raises the first event, and Advance
 * raises the second on arrival. A view that turns round midway goes on from the progress it has.
 */
#include "engine/ui/View.h"

#include "engine/scene/Scene.h"
#include "engine/ui/qt/WidgetItem.h"

#include <algorithm>

namespace engine {

void View::OnLoaded() {
    duration = Item().Get("duration").toFloat();
    isDialog = Item()->property("dialog").toBool();
    if (Item().Get("startsShown").toBool()) {
        phase = Phase::Visible;
        progress = 1;
        everShown = true;
    }
    Item().Set("progress", progress);
}

void View::OnStarted() {
    if (everShown)
        return;
    HideBegan();
    Hidden();
}

bool View::IsDialogUp() {
    return std::ranges::any_of(Scene::FindAll<View>(),
                               [](const Ref<View>& view) { return view->isDialog && view->phase != Phase::Hidden; });
}

void View::Show() {
    everShown = true;
    if (!IsVisible())
        Begin(Phase::Showing);
}

void View::Hide() {
    if (IsVisible())
        Begin(Phase::Hiding);
}

void View::Begin(Phase next) {
    phase = next;
    RefreshDrawn();
    SetUpdating(true);
    (next == Phase::Showing ? ShowBegan : HideBegan)();
    // An inactive view does not wait for updates: a step of 1 covers the whole way at once.
    if (duration <= 0 || !IsActive())
        Advance(1);
}

void View::OnUpdate() {
    // With a duration of 0.25 s, a frame of 0.05 s moves progress by 0.2.
    Advance(duration > 0 ? Clock::UnscaledDeltaTime() / duration : 1);
}

void View::Advance(float amount) {
    if (phase == Phase::Hidden || phase == Phase::Visible) {
        // Updates stop on the call after arrival, so a handler of Shown or Hidden can start the
        // opposite move.
        SetUpdating(false);
        return;
    }
    const float goal = IsVisible() ? 1 : 0;
    progress = base::MoveTowards(progress, goal, amount);
    Item().Set("progress", progress);
    if (progress != goal)
        return;
    phase = IsVisible() ? Phase::Visible : Phase::Hidden;
    RefreshDrawn();
    (IsVisible() ? Shown : Hidden)();
}

} // namespace engine
