/*
 * Ties each widget's layout item to its scene object. Changes of the object (enabled, moved,
 * re-parented) arrive through the hooks and are copied to the item as visibility, pose, parent and
 * stacking order, while the getters and setters work on the item directly. Getters of geometry
 * settle the stage first, so that they don't read sizes from before a change.
 */
#include "engine/ui/Widget.h"

#include "engine/ui/TouchRouter.h"
#include "engine/ui/qt/Stage.h"
#include "engine/ui/qt/WidgetItem.h"

namespace engine {

Widget::Widget() = default;
Widget::~Widget() = default;

std::vector<Ref<Widget>> Widget::AllAt(Vec2 screenPoint) {
    return TouchRouter::AllAt(screenPoint);
}

bool Widget::IsOnScreen() const {
    return IsActive() && Item()->isVisible();
}

// Asks this widget and then each host above it, so one view that is still opening or already
// hiding shuts out everything inside it.
bool Widget::TakesInput() const {
    for (const Widget* widget = this; widget; widget = widget->host.Get()) {
        if (!widget->LetsInputIn())
            return false;
    }
    return IsOnScreen() && IsInteractable() && !IsBeingDestroyed();
}

bool Widget::IsInteractable() const {
    // Qt reports an item as disabled when any item above it is, so this covers the ancestors too.
    return Item()->isEnabled();
}

void Widget::SetInteractable(bool value) {
    Item().Set("enabled", value);
}

float Widget::Opacity() const {
    return float(Item()->opacity());
}

void Widget::SetOpacity(float value) {
    Item().Set("opacity", value);
}

std::string Widget::State() const {
    return Item().GetText("state");
}

void Widget::SetState(std::string_view name) {
    Item().SetText("state", name);
}

Widget::Value Widget::Property(const char* name) const {
    const QVariant value = Item().Get(name);
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::Int:
        return value.toInt();
    case QMetaType::Double:
        return value.toFloat();
    case QMetaType::QColor:
        return Item().GetColor(name);
    default:
        return value.toString().toStdString();
    }
}

void Widget::SetProperty(const char* name, const Value& value) {
    std::visit(
        [&]<class T>(const T& held) {
            if constexpr (std::same_as<T, std::string>)
                Item().SetText(name, held);
            else if constexpr (std::same_as<T, Color>)
                Item().SetColor(name, held);
            else
                Item().Set(name, held);
        },
        value);
}

Vec2 Widget::Size() const {
    Stage::Get().Settle();
    return {float(Item()->width()), float(Item()->height())};
}

void Widget::SetWidth(float width) {
    Item().Set("width", width);
}

void Widget::SetHeight(float height) {
    Item().Set("height", height);
}

RectLayout Widget::Layout() const {
    Stage::Get().Settle();
    return Item().Layout();
}

void Widget::SetLayout(const RectLayout& layout) {
    Item().SetLayout(layout);
}

Rect Widget::ScreenRect() const {
    Stage::Get().Settle();
    // For a turned widget this is the upright box around it. Qt's y runs down and the screen's
    // runs up, so Qt's bottom left is the corner with the smallest screen coordinates.
    const QRectF rect = Item()->mapRectToScene({{}, Item()->size()});
    return {Stage::ToScreen(rect.bottomLeft()), {float(rect.width()), float(rect.height())}};
}

void Widget::CenterOn(Vec2 screenPoint) {
    Stage::Get().Settle();
    const QPointF wanted = Item()->parentItem()->mapFromScene(Stage::ToWindow(screenPoint));
    // Measured from the place the layout gave, so repeated calls don't add up. An item at (100,
    // 40) of size 200x50 has its middle at (200, 65); a wanted point of (230, 45) gives (30, -20),
    // which becomes the local position (30, 20) with y up.
    const QPointF offset = wanted - QRectF(Item()->position(), Item()->size()).center();
    Object().SetLocalPosition({float(offset.x()), float(-offset.y()), 0});
}

void Widget::RefreshDrawn() {
    if (QQuickItem* drawn = Item().Peek())
        drawn->setVisible(IsDrawn());
}

void Widget::OnEnabled() {
    // Named in full so that a derived widget's own OnMoved is not run here.
    Widget::OnMoved();
    RefreshDrawn();
}

void Widget::OnDisabled() {
    RefreshDrawn();
}

void Widget::OnMoved() {
    const SceneObject& object = Object();
    object.World(); // Asks for the next notice.
    const Vec3 position = object.LocalPosition();
    const float degrees = object.LocalRotation() == Quat() ? 0 : object.LocalRotation().ToEuler().z;
    // The pose has a single scale, taken from x, and a single angle, about z.
    Item().SetPose({position.x, position.y}, object.LocalScale().x, degrees);
}

Ref<Widget> Widget::ParentWidget() const {
    // Starting at the parent object keeps the search from finding this widget itself.
    const Ref<SceneObject> parent = Object().Parent();
    return parent ? parent->GetInParent<Widget>() : nullptr;
}

void Widget::OnHierarchyChanged() {
    if (const Ref<Widget> above = ParentWidget(); above != host) {
        host = above;
        QQuickItem& container = host ? host->Item().Container() : Stage::Get().Canvas();
        // The parent item decides where the item is drawn; the QObject parent owns it and deletes
        // it along with itself. Both have to change together.
        Item()->setParentItem(&container);
        Item()->setParent(&container);
    }
    Restack();
}

// Items later in the stack are drawn on top, so widgets of earlier siblings must come before ours
// and those of later siblings after it. If ours is the middle sibling and the stack is [A, x, B,
// ours], A leaves the target at 3, B lowers it to 2, and ours goes before B: [A, x, ours, B].
void Widget::Restack() {
    const Ref<SceneObject> parent = Object().Parent();
    if (!parent)
        return;
    // Only what is out of order moves, so unnamed items in between keep their place.
    const int ownIndex = Object().SiblingIndex();
    const QList<QQuickItem*> stack = Item()->parentItem()->childItems();
    const qsizetype ownPlace = stack.indexOf(Item().Peek());
    qsizetype target = ownPlace;
    for (int index = 0; index < parent->ChildCount(); ++index) {
        const Ref<Widget> sibling = parent->Child(index)->Get<Widget>();
        // A sibling without a widget, or one whose item lies in another container, gets -1 and has
        // no say.
        const qsizetype place = sibling ? stack.indexOf(sibling->Item().Peek()) : -1;
        if (place >= 0 && index != ownIndex)
            target = index < ownIndex ? std::max(target, place) : std::min(target, place);
    }
    if (target > ownPlace)
        Item()->stackAfter(stack[target]);
    else if (target < ownPlace)
        Item()->stackBefore(stack[target]);
}

} // namespace engine
