#pragma once

#include "engine/ui/Widget.h"

#include <QPointer>
#include <QQuickItem>

class QQuickTranslate;

namespace engine {

/// The toolkit's side of a widget. It owns the item.
class WidgetItem {
public:
    WidgetItem(Widget& widget, QQuickItem& item);
    ~WidgetItem();

    /// The widget that the item, or else its nearest named ancestor, belongs to.
    static Widget* Owner(const QQuickItem* item);
    /// Makes touches on an item that lives elsewhere, such as an open list, count as touches on the widget.
    static void Claim(QQuickItem& item, Widget& widget);

    /// Null once an item above it has been deleted.
    QQuickItem* Peek() const { return item; }
    QQuickItem* operator->() const;
    QQuickItem& operator*() const { return *operator->(); }
    /// Where layouts instantiated under the widget go: its `container`, or else the item itself.
    QQuickItem& Container() const;

    /// Both throw when the layout has no such property. Set ends the property's binding.
    QVariant Get(const char* name) const;
    void Set(const char* name, const QVariant& value) const;
    std::string GetText(const char* name) const { return Get(name).toString().toStdString(); }
    void SetText(const char* name, std::string_view text) const { Set(name, QString::fromUtf8(text)); }
    Color GetColor(const char* name) const;
    void SetColor(const char* name, Color color) const;

    /// A screen point in the item's own units, with y down.
    QPointF Map(Vec2 screenPoint) const;

    /// Laid over the pose that the layout gives.
    void SetPose(Vec2 offset, float scale, float degrees);
    RectLayout Layout() const;
    void SetLayout(const RectLayout& value);
    /// Shows pixels that come from no file, and keeps them for as long as that lasts.
    void ShowPixels(QImage image);

private:
    void ApplyLayout();

    Widget& widget;
    QPointer<QQuickItem> item;
    QQuickTranslate* translation = nullptr;
    float appliedScale = 1;
    float appliedDegrees = 0;
    std::optional<RectLayout> layout;
    QString heldPicture;
};

} // namespace engine
