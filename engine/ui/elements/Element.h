#pragma once

#include "base/Json.h"
#include "engine/ui/Widget.h"

#include <map>
#include <set>
#include <span>

namespace base {
class Type;
}

namespace engine::elements {

class StyleSheet;

/// One node of a tree of controls built in code rather than from a layout of its own: a box that lays its children
/// out in a column or a row, with classes that a style sheet gives looks to. It stands on a scene object with a widget,
/// so it is drawn, touched, hidden and destroyed like every other widget. An element that is in no tree waits,
/// inactive, under a holding object; destroying it destroys what is below it.
///
/// Sizes are in layout units of the document that shows it.
class Element : public Component {
public:
    /// A new element of that kind, in no tree yet. The QML file is "ui/elements/<layout>.qml".
    template <std::derived_from<Element> T = Element>
    static Ref<T> Create(std::string name = {}) {
        const Ref<SceneObject> object = MakeObject(std::move(name), T::LayoutName);
        const Ref<T> made = object->Add<T>();
        static_cast<Element&>(*made).OnBuilt();
        return made;
    }
    static constexpr const char* LayoutName = "Element";
    /// A new element of a registered class that derives from Element and draws as a plain one; none for another class.
    static Ref<Element> CreateOfType(const base::Type& type, std::string name = {});

    std::string Name() const { return Object().Name(); }
    void SetName(std::string name) { Object().SetName(std::move(name)); }
    engine::Widget& Widget() const;

    // The tree. A collapsible section's children are those of its content area.

    /// The element that holds this one, or none.
    Ref<Element> Parent() const;
    std::vector<Ref<Element>> Children() const;
    int ChildCount() const;
    Ref<Element> ChildAt(int index) const;
    int IndexOf(const Element& child) const;
    /// Appends; takes the element out of any tree it was in.
    void Add(Element& child);
    void Insert(int index, Element& child);
    /// Takes the child out of the tree; it waits to be added again. Nothing when it is not a child.
    void Remove(Element& child);
    void RemoveFromHierarchy();
    /// Destroys every child.
    void Clear();
    /// The first element at or below this one with that name, or none.
    Ref<Element> Query(std::string_view name) const;
    template <std::derived_from<Element> T>
    Ref<T> Query(std::string_view name = {}) const {
        Ref<T> found;
        Visit([&](Element& each) {
            return bool(found = name.empty() || each.Name() == name ? Ref<T>::From(&each) : nullptr);
        });
        return found;
    }
    template <std::derived_from<Element> T>
    Ref<T> FirstAncestor() const {
        for (Ref<Element> above = Parent(); above; above = above->Parent()) {
            if (const Ref<T> match = Ref<T>::From(above.Get()))
                return match;
        }
        return nullptr;
    }
    /// Destroys this element at the end of the frame, so that it may do so from inside its own handlers.
    void Destroy();

    // Classes.

    void AddClass(const std::string& name);
    void RemoveClass(const std::string& name);
    void EnableClass(const std::string& name, bool on) { on ? AddClass(name) : RemoveClass(name); }
    bool HasClass(const std::string& name) const { return classes.contains(name); }
    const std::set<std::string>& Classes() const { return classes; }

    // State.

    /// A hidden element takes no room and runs no schedule.
    bool IsDisplayed() const { return Object().IsActiveSelf(); }
    void SetDisplayed(bool value) { Object().SetActive(value); }
    /// A disabled control ignores input, and so do all below it.
    bool IsEnabledSelf() const { return enabledSelf; }
    void SetEnabledSelf(bool value);
    /// In a tree that a document shows.
    bool IsAttached() const;
    /// A kept element is taken out of its document's tree before the tree is dropped, for its owner to add again.
    bool IsKept() const { return kept; }
    void SetKept(bool value) { kept = value; }

    // Layout and looks. Each of these outranks what the classes say.

    void SetRow(bool row) { Set("row", row); }
    void SetWidth(float units) { Set("fixedWidth", units); }
    void SetHeight(float units) { Set("fixedHeight", units); }
    void SetWidthPercent(float percent) { Set("widthPercent", percent); }
    void SetHeightPercent(float percent) { Set("heightPercent", percent); }
    void SetFlexGrow(float grow) { Set("grow", grow); }
    /// Margins may be negative.
    void SetMargins(float left, float top, float right, float bottom);
    void SetPadding(float left, float top, float right, float bottom);
    void SetSpacing(float units) { Set("spacing", units); }
    /// Taken out of the flow and placed by the edges given, in units from the parent's edges. NaN leaves one free.
    void SetAbsolute(float left, float top, float right, float bottom);
    void SetBackground(Color color) { Set("background", color); }
    /// A picture drawn over the background, fitted inside the box: rows of RGBA bytes, top row first.
    void SetBackgroundImage(int width, int height, std::span<const std::uint8_t> rgba);
    void ClearBackgroundImage();
    void SetBorder(float width, Color color);
    void SetBorderWidth(float units) { Set("borderWidth", units); }
    void SetBorderColor(Color color) { Set("borderColor", color); }
    void SetRadius(float units) { Set("radius", units); }
    void SetClip(bool clip) { Set("clip", clip); }
    void SetScale(float scale) { Set("scale", scale); }
    /// Multiplies that of everything below.
    void SetOpacity(float opacity) { Set("opacity", opacity); }
    float Opacity() const;
    void SetTextColor(Color color) { Set("textColor", color); }
    void SetFontSize(float units) { Set("fontSize", units); }
    void SetItalic(bool italic) { Set("italic", italic); }
    /// Any style property by its style-sheet name.
    void SetStyle(const std::string& property, const base::Json& value);

    // The scheduler. Work runs only while the element is attached and displayed.

    using TaskId = int;
    /// Every that many milliseconds of real time, from now; the first run is after one interval.
    TaskId Every(int milliseconds, std::function<void()> work);
    /// Every frame until `done` says so, checked before each run.
    TaskId EveryFrameUntil(std::function<void()> work, std::function<bool()> done);
    void Cancel(TaskId task);
    bool IsScheduled(TaskId task) const;

    void OnHierarchyChanged() override;

protected:
    /// Where children go: the element itself, or a part of it such as a section's content.
    virtual Element& ContentArea() { return *this; }
    const Element& ContentArea() const { return const_cast<Element*>(this)->ContentArea(); }
    /// Called once the widget exists, before anyone else sees the element. An element waits inactive until it is
    /// added, so its OnCreated comes only then.
    virtual void OnBuilt() {}
    /// The style sheet of the document this element is in changed, or the element moved into one.
    void ApplyStyles();
    void Set(const char* property, const base::Json& value);
    void Set(const char* property, Color value);
    void OnUpdate() override;

private:
    friend class Document;

    struct Task {
        TaskId id;
        std::function<void()> work;
        std::function<bool()> done; ///< Null for a timed task.
        double interval = 0;        ///< Seconds.
        double due = 0;
    };

    static Ref<SceneObject> MakeObject(std::string name, const char* layout);
    static void Park(Element& element);
    bool Visit(const std::function<bool(Element&)>& visit) const;
    void ApplyStylesBelow(const StyleSheet* sheet);
    void ApplyStylesBelowAll();
    void ApplyProperty(const std::string& property, const base::Json& value, bool fromClass);
    void PlaceItem();

    std::set<std::string> classes;
    std::set<std::string> ownStyles;   ///< Set from code, so the classes leave them alone.
    std::set<std::string> classStyles; ///< Set by the classes, so that a change of classes can take them back.
    std::map<std::string, base::Json> originals; ///< What the class properties were before any class set them.
    const StyleSheet* appliedSheet = nullptr;
    bool enabledSelf = true;
    bool kept = false;
    bool absolute = false;
    std::vector<Task> tasks;
    TaskId lastTask = 0;
};

/// Reads "#rrggbb", "#rrggbbaa" or an object with r, g, b and a from 0 to 1.
Color ParseColor(const base::Json& value);

} // namespace engine::elements
