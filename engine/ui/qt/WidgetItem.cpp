/*
 * Connects a widget to its toolkit item: ownership, checked property access, pose, layout and
 * pixels. Every access through `->` or `*` checks that the item still exists, since the toolkit
 * may delete it along with a parent. Callers give positions with y up, and the conversion to the
 * toolkit's y down happens here. Once SetLayout has been called, the stored layout decides the
 * item's place and size, and is applied again whenever the parent is resized.
 */
#include "engine/ui/qt/WidgetItem.h"

#include "base/Errors.h"
#include "engine/ui/qt/PictureProvider.h"
#include "engine/ui/qt/Stage.h"

#include <QQmlProperty>
#include <private/qquickanchors_p.h>
#include <private/qquickitem_p.h>
#include <private/qquicktranslate_p.h>

namespace engine {

namespace {

constexpr const char* OwnerProperty = "ownerWidget";

Vec2 SizeOf(const QQuickItem& item) {
    return {float(item.width()), float(item.height())};
}

// Anchors left in place would go on overriding the position and size that ApplyLayout writes.
void ClearAnchors(QQuickAnchors& anchors) {
    anchors.resetFill();
    anchors.resetCenterIn();
    anchors.resetLeft();
    anchors.resetRight();
    anchors.resetTop();
    anchors.resetBottom();
    anchors.resetHorizontalCenter();
    anchors.resetVerticalCenter();
}

} // namespace

WidgetItem::WidgetItem(Widget& widget, QQuickItem& item) : widget(widget), item(&item) {
    Claim(item, widget);
}

WidgetItem::~WidgetItem() {
    Stage::Get().Pictures().Drop(heldPicture);
    // The pointer is null if the toolkit has deleted the item already, and the delete then does
    // nothing.
    delete item;
}

Widget* WidgetItem::Owner(const QQuickItem* item) {
    // Walks up the parents to the nearest item that was claimed, so a touch on an unnamed part
    // finds the widget around it.
    for (; item; item = item->parentItem()) {
        if (void* owner = item->property(OwnerProperty).value<void*>())
            return static_cast<Widget*>(owner);
    }
    return nullptr;
}

void WidgetItem::Claim(QQuickItem& item, Widget& widget) {
    item.setProperty(OwnerProperty, QVariant::fromValue<void*>(&widget));
}

QQuickItem* WidgetItem::operator->() const {
    if (!item)
        throw base::NoneError(widget.Object().Path() + " has lost its layout.");
    return item;
}

QQuickItem& WidgetItem::Container() const {
    auto* container = (*this)->property("container").value<QQuickItem*>();
    return container ? *container : **this;
}

QVariant WidgetItem::Get(const char* name) const {
    QVariant value = (*this)->property(name);
    if (!value.isValid())
        throw base::ArgumentError(fmt::format("{} has no property \"{}\".", widget.Object().Path(), name));
    return value;
}

void WidgetItem::Set(const char* name, const QVariant& value) const {
    if (!QQmlProperty::write(&**this, name, value))
        throw base::ArgumentError(
            fmt::format("{} has no property \"{}\" that takes this value.", widget.Object().Path(), name));
}

Color WidgetItem::GetColor(const char* name) const {
    const auto color = Get(name).value<QColor>();
    return {color.redF(), color.greenF(), color.blueF(), color.alphaF()};
}

void WidgetItem::SetColor(const char* name, Color color) const {
    using base::Clamp01;
    // Clamped because colours here may go beyond the range 0 to 1 that QColor takes.
    Set(name, QColor::fromRgbF(Clamp01(color.r), Clamp01(color.g), Clamp01(color.b), Clamp01(color.a)));
}

QPointF WidgetItem::Map(Vec2 screenPoint) const {
    return (*this)->mapFromScene(Stage::ToWindow(screenPoint));
}

void WidgetItem::SetPose(Vec2 offset, float scale, float degrees) {
    // Compared with the last pose set here, not with the item: until a caller passes something
    // other than scale 1 and 0 degrees, the layout's own scale and rotation stay.
    if (std::exchange(appliedScale, scale) != scale)
        (*this)->setScale(scale);
    // Negated, because the toolkit turns clockwise for positive angles.
    if (std::exchange(appliedDegrees, degrees) != degrees)
        (*this)->setRotation(-degrees);
    // Made at the first offset that is not zero, and kept from then on. It moves the item without
    // touching x and y, which belong to the layout.
    if (!translation && offset != Vec2()) {
        translation = new QQuickTranslate(&**this);
        translation->appendToItem(item);
    }
    // The translation is the item's child and dies with it, so the item is checked before it is
    // used.
    if (translation && item) {
        translation->setX(offset.x);
        translation->setY(-offset.y);
    }
}

RectLayout WidgetItem::Layout() const {
    if (layout)
        return *layout;
    const Vec2 size = SizeOf(**this);
    const Vec2 parent = SizeOf(*item->parentItem());
    // The item's centre with y up. In a parent of 200 by 100, an item of 40 by 20 at (10, 20) has
    // its centre at (30, 70), which is (-70, 20) from the parent's centre.
    const Vec2 center{float(item->x()) + size.x / 2, parent.y - float(item->y()) - size.y / 2};
    return {.anchoredPosition = center - parent / 2, .sizeDelta = size};
}

void WidgetItem::SetLayout(const RectLayout& value) {
    // True only at the first call, so the signals are connected once. The item is the connection's
    // context, which ends it when the item is deleted.
    if (!std::exchange(layout, value)) {
        ClearAnchors(*QQuickItemPrivate::get(&**this)->anchors());
        for (const auto resized : {&QQuickItem::widthChanged, &QQuickItem::heightChanged})
            QObject::connect(item->parentItem(), resized, item, [this] { ApplyLayout(); });
    }
    ApplyLayout();
}

void WidgetItem::ApplyLayout() {
    const Vec2 parent = SizeOf(*(*this)->parentItem());
    const Rect rect = layout->Within(parent);
    Set("x", rect.position.x);
    // From the bottom edge with y up to the top edge with y down: 100 - 60 - 20 = 20 for a height
    // of 20 at 60 in a parent of 100.
    Set("y", parent.y - rect.position.y - rect.size.y);
    Set("width", rect.size.x);
    Set("height", rect.size.y);
}

void WidgetItem::ShowPixels(QImage image) {
    PictureProvider& pictures = Stage::Get().Pictures();
    // The new pixels are held under a new path before the old ones are dropped. The changed path
    // is what makes the layout load the picture again.
    pictures.Drop(std::exchange(heldPicture, pictures.Hold(std::move(image))));
    Set("picture", heldPicture);
}

} // namespace engine
