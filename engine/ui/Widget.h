#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/RectLayout.h"

#include <variant>

namespace engine {

class WidgetItem;

/// A named item of a layout. It follows its scene object: drawn while active, and moved (y up), scaled, turned about z,
/// re-parented, re-ordered and destroyed with it. Layout units are pixels of a 1280x720 screen.
class Widget : public Component {
public:
    using Value = std::variant<bool, int, float, std::string, Color>;

    Widget();
    ~Widget() override;

    /// Every widget that catches touches at that screen point, topmost first.
    static std::vector<Ref<Widget>> AllAt(Vec2 screenPoint);

    /// A touch goes to the nearest widget, from the one it hit upwards, that is a control or has a handler.
    Event<const PointerEvent&> PointerDown, PointerUp;
    Event<const PointerEvent&> DragBegan, Dragged, DragEnded;

    /// Active and in no hidden view.
    bool IsOnScreen() const;
    /// On screen, interactable along with all above it, and in no view that is hiding.
    bool TakesInput() const;

    bool IsInteractable() const;
    /// False greys out the controls at and below this widget. They still keep touches from what is behind.
    void SetInteractable(bool value);
    /// Multiplies that of everything below.
    float Opacity() const;
    void SetOpacity(float value);

    /// The layout state ("locked", "selected") that decides the looks; empty for the plain one.
    std::string State() const;
    void SetState(std::string_view name);
    /// A property that the layout declares. Both throw when there is none of that name.
    Value Property(const char* name) const;
    void SetProperty(const char* name, const Value& value);

    /// In layout units.
    Vec2 Size() const;
    void SetWidth(float width);
    void SetHeight(float height);
    RectLayout Layout() const;
    /// Takes the place of the layout's own anchors from now on.
    void SetLayout(const RectLayout& layout);

    /// In screen pixels.
    Rect ScreenRect() const;
    /// Sets the object's local position so that the middle lies at that screen point. Zero puts it back.
    void CenterOn(Vec2 screenPoint);

    /// On a desktop, a drag of the mouse that starts on this widget but off the handle turns the view, as a drag of
    /// the right button does, and never reaches the widget; a finger drags the widget wherever it lands.
    void SetMouseHandle(Ref<Widget> handle) { mouseHandle = std::move(handle); }
    /// Its drags turn the view. The first step of each counts from where the touch landed, so that the way it takes to
    /// tell a drag from a tap turns the view as well, and a short drag turns as far for its length as a long one.
    void SetTurnsView(bool turns) { turnsView = turns; }

    /// For engine/ui and the host, which know the toolkit.
    WidgetItem& Item() const { return *item; }

    void OnEnabled() override;
    void OnDisabled() override;
    void OnMoved() override;
    void OnHierarchyChanged() override;

protected:
    /// Takes over the values that the layout was written with. No hook has run yet.
    virtual void OnLoaded() {}
    virtual bool IsDrawn() const { return IsActive(); }
    void RefreshDrawn();

    /// A control catches touches without being asked to.
    virtual bool IsControl() const { return false; }
    virtual bool HandlesDrags() const { return false; }
    virtual bool LetsInputIn() const { return true; }
    virtual void OnPress(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnDragEnd(const PointerEvent&) {}
    /// After a release that was not cancelled.
    virtual void OnTap(const PointerEvent&) {}
    virtual void OnRelease() {}

private:
    friend class LayoutLoader;
    friend class TouchRouter;

    Ref<Widget> ParentWidget() const;
    void Restack();

    std::unique_ptr<WidgetItem> item;
    Ref<Widget> host; ///< The widget whose item holds ours; none on the bare screen.
    Ref<Widget> mouseHandle;
    bool turnsView = false;
};

} // namespace engine
