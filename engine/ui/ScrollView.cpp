/*
 * A drag moves the content at once and adds up its distance; once a frame OnUpdate turns that sum
 * into a speed, and after the finger lifts it coasts on that speed. Dragging switches the updates
 * on, and they switch themselves off at rest.
 */
#include "engine/ui/ScrollView.h"

#include "engine/ui/qt/Stage.h"
#include "engine/ui/qt/WidgetItem.h"

namespace engine {

namespace {
constexpr float SpeedLeftAfterASecond = 0.05f;
constexpr float RestingSpeed = 10; ///< Layout units a second.
} // namespace

bool ScrollView::IsHorizontal() const {
    return Item().Get("horizontal").toBool();
}

float ScrollView::Offset() const {
    // The content may have shrunk since the offset was stored.
    return std::min(Item().Get("offset").toFloat(), MaxOffset());
}

float ScrollView::MaxOffset() const {
    Stage::Get().Settle();
    return Item().Get("maxOffset").toFloat();
}

void ScrollView::SetOffset(float offset) {
    speed = 0;
    MoveTo(offset);
}

void ScrollView::MoveTo(float offset) {
    Item().Set("offset", std::clamp(offset, 0.0f, MaxOffset()));
}

void ScrollView::Reveal(const Widget& widget) {
    const float offset = Offset();
    const QRectF rect = widget.Item()->mapRectToItem(Item().Peek(), {{}, widget.Item()->size()});
    const double start = IsHorizontal() ? rect.left() : rect.top();
    const double excess = IsHorizontal() ? rect.right() - Item()->width() : rect.bottom() - Item()->height();
    // In a view 300 long, a widget from 250 to 350 scrolls by 50, one starting at -40 by -40, and
    // one fully in view by 0. For a widget longer than the view, its start wins.
    SetOffset(offset + float(std::min(start, std::max(excess, 0.0))));
}

void ScrollView::OnDrag(const PointerEvent& event) {
    // Old point minus new, so the content follows the finger.
    const QPointF step = Item().Map(event.position - event.delta) - Item().Map(event.position);
    const auto distance = float(IsHorizontal() ? step.x() : step.y());
    MoveTo(Offset() + distance);
    draggedThisFrame += distance;
    dragging = true;
    SetUpdating(true);
}

void ScrollView::OnDragEnd(const PointerEvent&) {
    dragging = false;
}

void ScrollView::OnUpdate() {
    const float seconds = Clock::UnscaledDeltaTime();
    const float dragged = std::exchange(draggedThisFrame, 0);
    if (dragging && seconds > 0) {
        // Smooths out uneven frames: one of 0.01 s moves the speed a fifth of the way to the
        // latest.
        speed = base::Lerp(speed, dragged / seconds, seconds * 20);
    } else if (std::abs(speed) > RestingSpeed) {
        MoveTo(Offset() + speed * seconds);
        // The power makes the slowdown independent of frame rate.
        speed *= std::pow(SpeedLeftAfterASecond, seconds);
    } else {
        SetUpdating(false);
    }
}

} // namespace engine
