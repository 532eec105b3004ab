/*
 * Update passes each finger to Press, Move or Release, and a shared map keeps one Touch for each
 * finger that is down. Press picks the widget to press and the one to drag by climbing from the
 * topmost hit through its hosts. Past a threshold the touch becomes a drag, and if that belongs to
 * another widget the press is cancelled first, which is how a list scrolls from a finger that
 * landed on a button.
 */
#include "engine/ui/TouchRouter.h"

#include "base/ProcessState.h"
#include "engine/input/Input.h"
#include "engine/scene/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UserInterface.h"
#include "engine/ui/qt/Stage.h"
#include "engine/ui/qt/WidgetItem.h"

#include <private/qquickitem_p.h>
#include <ranges>

namespace engine {

namespace {

constexpr float DragThreshold = 10; ///< Layout units.
constexpr double Fingertip = 88;    ///< Layout units; 48 dp on a phone.

struct Touch {
    Ref<Widget> pressed;
    Ref<Widget> dragTarget;
    PointerEvent event;
    bool dragging = false;
    bool looks = false; ///< The mouse dragged off the target's handle: the drag turns the view.
};

base::ProcessState<std::map<int, Touch>> fingers;

// Grows a small item evenly to fingertip size: one of 40 by 100 gains 24 on the left and right and
// nothing above or below.
QRectF ReachOf(const QQuickItem& item) {
    const double x = std::max(0.0, Fingertip - item.width()) / 2;
    const double y = std::max(0.0, Fingertip - item.height()) / 2;
    return QRectF({}, item.size()).adjusted(-x, -y, x, y);
}

void ShowPressed(Widget& widget, bool pressed) {
    if (widget.Item()->property("pressed").isValid())
        widget.Item().Set("pressed", pressed);
}

// A drag target counts only once its drag has begun, so several fingers may rest on one list until
// one of them moves it.
bool IsHeld(Ref<Widget> widget) {
    return std::ranges::any_of(*fingers, [&](const auto& each) {
        return each.second.pressed == widget || (each.second.dragging && each.second.dragTarget == widget);
    });
}

} // namespace

bool TouchRouter::WantsPresses(const Widget& widget) {
    return widget.IsControl() || !widget.PointerDown.IsEmpty() || !widget.PointerUp.IsEmpty();
}

bool TouchRouter::WantsDrags(const Widget& widget) {
    return widget.HandlesDrags() || !widget.DragBegan.IsEmpty() || !widget.Dragged.IsEmpty() ||
           !widget.DragEnded.IsEmpty();
}

Ref<Widget> TouchRouter::Nearest(Ref<Widget> widget, bool (*wants)(const Widget&)) {
    while (widget && !wants(*widget))
        widget = widget->host;
    // Asked only of the widget found, so a disabled button swallows the press instead of letting
    // its host have it.
    return widget && widget->TakesInput() ? widget : nullptr;
}

void TouchRouter::Collect(QQuickItem& item, Vec2 position, std::vector<Hit>& hits) {
    if (!item.isVisible() || item.scale() == 0)
        return;
    const QPointF point = item.mapFromScene(Stage::ToWindow(position));
    const bool inside = item.contains(point);
    // Children cut off by clipping cannot be touched. Without clipping they may stick out of the
    // item, so the search goes on.
    if (item.clip() && !inside)
        return;
    const QList<QQuickItem*> children = QQuickItemPrivate::get(&item)->paintOrderChildItems();
    // Reversed paint order, with children ahead of their parent, lists the hits from front to
    // back.
    for (QQuickItem* child : children | std::views::reverse)
        Collect(*child, position, hits);

    const Ref<Widget> widget = ReachOf(item).contains(point) ? WidgetItem::Owner(&item) : nullptr;
    if (!widget)
        return;
    // A widget may own several items; this tells its main one from the parts inside it.
    const bool own = widget->Item().Peek() == &item;
    const bool catches =
        (own && (WantsPresses(*widget) || WantsDrags(*widget))) || item.property("blocksTouches").toBool();
    // Inside its bounds an item must catch touches. In the margin around them only the main item
    // of a button or toggle counts, marked as a near miss.
    if (inside ? catches : own && (widget.As<Button>() || widget.As<Toggle>()))
        hits.push_back({widget, !inside});
}

std::vector<TouchRouter::Hit> TouchRouter::HitsAt(Vec2 position) {
    std::vector<Hit> hits;
    if (Stage::IsOpen()) {
        Stage::Get().Settle();
        Collect(Stage::Get().Canvas(), position, hits);
    }
    return hits;
}

std::vector<Ref<Widget>> TouchRouter::AllAt(Vec2 position) {
    std::vector<Ref<Widget>> widgets;
    for (const Hit& hit : HitsAt(position)) {
        // One widget can be hit through several items; the frontmost hit sets its place.
        if (std::ranges::find(widgets, hit.widget) == widgets.end())
            widgets.push_back(hit.widget);
    }
    return widgets;
}

Ref<Widget> TouchRouter::TopAt(Vec2 position) {
    const std::vector<Hit> hits = HitsAt(position);
    if (hits.empty())
        return {};
    // A button's margin gives way to a control beside it, but not to the panel or list behind it.
    const auto exact = std::ranges::find(hits, false, &Hit::nearMiss);
    // Just outside a button but on a slider next to it, the slider wins. If the control hit
    // exactly is a scroll view that contains the button, the button keeps its margin.
    const bool beside = exact != hits.end() && exact->widget->IsControl() &&
                        !hits.front().widget->Object().IsWithin(exact->widget->Object());
    return beside ? exact->widget : hits.front().widget;
}

Ref<Widget> TouchRouter::PressedAt(Vec2 position) {
    return Nearest(TopAt(position), WantsPresses);
}

bool TouchRouter::ReachesExempt(const Finger& finger) {
    if (finger.phase == TouchPhase::Began) {
        const Ref<Widget> top = TopAt(finger.position);
        return top && EventSystem::IgnoresSwitch(*top);
    }
    // After the start, what the finger holds decides, not what it has slid over.
    const auto found = fingers->find(finger.id);
    if (found == fingers->end())
        return false;
    const Touch& touch = found->second;
    const Ref<Widget> held = touch.pressed ? touch.pressed : touch.dragTarget;
    return held && EventSystem::IgnoresSwitch(*held);
}

void TouchRouter::Update() {
    const bool isDispatching = EventSystem::IsDispatching();
    for (const Finger& finger : Input::Fingers()) {
        // While dispatch is off, other touches are cancelled, which does nothing for a finger not
        // in the map.
        if (!isDispatching && !ReachesExempt(finger))
            Release(finger.id, finger.position, true);
        else if (finger.phase == TouchPhase::Began)
            Press(finger.id, finger.position);
        else if (finger.phase == TouchPhase::Moved)
            Move(finger.id, finger.position);
        else if (finger.phase == TouchPhase::Ended)
            Release(finger.id, finger.position, !Application::HasFocus());
    }
}

void TouchRouter::Press(int finger, Vec2 position) {
    // Ends a touch still recorded under this id before a new one replaces it.
    Release(finger, position, true);
    const Ref<Widget> top = TopAt(position);
    Touch touch{Nearest(top, WantsPresses), Nearest(top, WantsDrags), {finger, position, position}};
    // Pressing anything but the focused field takes its keyboard away, even when the press is then
    // refused.
    if (touch.pressed != TextField::Focused())
        TextField::DropFocus();
    // One finger to a widget, or two would click a button twice.
    if (touch.pressed && IsHeld(touch.pressed))
        return;
    (*fingers)[finger] = touch;
    // The touch is already stored, since it can still become a drag.
    if (!touch.pressed)
        return;
    ShowPressed(*touch.pressed, true);
    base::CallAndLog([&] {
        touch.pressed->OnPress(touch.event);
        touch.pressed->PointerDown(touch.event);
    });
}

void TouchRouter::Move(int finger, Vec2 position) {
    const auto found = fingers->find(finger);
    if (found == fingers->end() || found->second.event.position == position)
        return;
    Touch& touch = found->second;
    PointerEvent& event = touch.event;
    // Stores the new position and measures from the old one: 10 to 14 gives 4. This comes before
    // the returns below, so the next step starts from here.
    event.delta = position - std::exchange(event.position, position);
    if (!touch.dragTarget || !touch.dragTarget->TakesInput())
        return;

    if (!touch.dragging) {
        if (Distance(position, event.pressPosition) < DragThreshold * UserInterface::Scale())
            return;
        // A slider is both pressed and dragged and keeps its press. A button in a list loses its
        // press to the list, unless another finger already holds the list.
        if (touch.pressed != touch.dragTarget) {
            if (IsHeld(touch.dragTarget))
                return;
            PointerEvent cancel = event;
            cancel.cancelled = true;
            // Emptied before the handlers run, so Release will not end this press again.
            EndPress(std::exchange(touch.pressed, {}), cancel);
        }
        touch.dragging = true;
        const Ref<Widget>& handle = touch.dragTarget->mouseHandle;
        touch.looks = finger == Input::MouseFinger && handle && !handle->ScreenRect().Contains(event.pressPosition);
        // Hands over the whole way since the press, so the view does not lose the distance spent
        // reaching the threshold. Other targets get the last step only.
        if (touch.looks || touch.dragTarget->turnsView)
            event.delta = position - event.pressPosition;
        if (!touch.looks)
            base::CallAndLog([&] { touch.dragTarget->DragBegan(event); });
    }
    if (touch.looks) {
        Input::ReportLookDrag(event.delta);
        return;
    }
    base::CallAndLog([&] {
        touch.dragTarget->OnDrag(event);
        touch.dragTarget->Dragged(event);
    });
}

void TouchRouter::Release(int finger, Vec2 position, bool cancelled) {
    // The finger may have moved since the last step, and that can still begin a drag.
    if (!cancelled)
        Move(finger, position);
    // Taken out before any handler runs, so the finger no longer counts as holding its widget,
    // while the node keeps the touch alive.
    auto node = fingers->extract(finger);
    if (!node)
        return;
    Touch& touch = node.mapped();
    touch.event.delta = {};
    // A tap needs a press that never became a drag and ends over the widget it began on.
    touch.event.cancelled = cancelled || touch.dragging || PressedAt(position) != touch.pressed;
    EndPress(touch.pressed, touch.event);
    if (touch.dragging && touch.dragTarget && !touch.looks) {
        base::CallAndLog([&] {
            touch.dragTarget->OnDragEnd(touch.event);
            touch.dragTarget->DragEnded(touch.event);
        });
    }
}

void TouchRouter::EndPress(Ref<Widget> pressed, const PointerEvent& event) {
    if (!pressed)
        return;
    ShowPressed(*pressed, false);
    base::CallAndLog([&] {
        // Runs for cancelled presses too, so that a widget can undo what OnPress began; only the
        // tap depends on the flag.
        pressed->OnRelease();
        pressed->PointerUp(event);
        if (!event.cancelled)
            pressed->OnTap(event);
    });
}

void TouchRouter::Scroll(Vec2 position, float distance) {
    // Picks the widget a drag would pick, so a slider inside a list keeps the list from scrolling.
    // SetOffset also stops any coasting.
    if (const auto view = Nearest(TopAt(position), WantsDrags).As<ScrollView>())
        view->SetOffset(view->Offset() + distance);
}

} // namespace engine
