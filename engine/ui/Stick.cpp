/*
 * The finger's distance from its landing point becomes a tilt, which Tilt passes to both the
 * virtual gamepad and the drawn stick.
 */
#include "engine/ui/Stick.h"

#include "engine/input/Input.h"
#include "engine/ui/UserInterface.h"
#include "engine/ui/qt/WidgetItem.h"

namespace engine {

void Stick::OnLoaded() {
    controlPath = Item().GetText("controlPath");
    direct = Item().Get("direct").toBool();
}

void Stick::Drag(const PointerEvent& event) {
    // Scaled to screen pixels: a range of 50 at scale 2 needs 100 pixels for full tilt.
    const float range = Item().Get("range").toFloat() * UserInterface::Scale();
    Tilt(((event.position - event.pressPosition) / range).Limited(1));
}

void Stick::Release() {
    if (value != Vec2())
        Tilt({});
}

void Stick::OnDisabled() {
    // Otherwise the gamepad would stay tilted.
    Release();
    Widget::OnDisabled();
}

void Stick::Tilt(Vec2 tilt) {
    value = tilt;
    Input::SetStick(controlPath, tilt);
    Item().Set("tilt", QPointF(tilt.x, -tilt.y));
}

} // namespace engine
