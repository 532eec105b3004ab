/*
 * Makes each element a component on a scene object whose widget draws it, so that changes to the
 * tree are changes of the object's parent. Elements outside a tree sit under one inactive holding
 * object: creation puts them there, Insert moves them out and Park brings them back. Looks reach
 * the widget's item as named properties, either from code, remembered in ownStyles, or from the
 * document's style sheet, which gives way to the first. A move in the hierarchy places the item
 * again and restyles it if the sheet differs. Scheduled tasks run from OnUpdate while the element
 * is attached.
 */
#include "engine/ui/elements/Element.h"

#include "base/Clock.h"
#include "base/Errors.h"
#include "base/ProcessState.h"
#include "base/types/Type.h"
#include "engine/ui/elements/Document.h"
#include "engine/ui/elements/StyleSheet.h"
#include "engine/ui/qt/LayoutLoader.h"
#include "engine/ui/qt/WidgetItem.h"

#include <QColor>
#include <QImage>
#include <cmath>

namespace engine::elements {

namespace {

// Elements that are in no tree wait here, inactive, so that they are neither drawn nor updated.
base::ProcessState<Ref<SceneObject>> holding;

// Made on first use and kept across scenes, so that parked elements outlive a change of scene.
SceneObject& Holding() {
    if (!*holding) {
        *holding = SceneObject::Create("Elements not in a tree");
        (*holding)->SetActive(false);
        (*holding)->KeepAcrossScenes();
    }
    return **holding;
}

bool IsColorProperty(std::string_view property) {
    return property == "background" || property == "borderColor" || property == "textColor" || property == "color";
}

QVariant ToVariant(const base::Json& value) {
    if (value.IsBool())
        return value.AsBool();
    if (value.IsNumber())
        return value.AsDouble();
    if (value.IsText())
        return QString::fromStdString(value.AsText());
    return {};
}

// Turns a live item property back into JSON for originals to hold. A colour becomes the r, g, b, a
// object that ParseColor reads; a type not listed is taken as a number.
base::Json FromVariant(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::QColor: {
        const auto color = value.value<QColor>();
        return base::Json::Object{
            {"r", color.redF()}, {"g", color.greenF()}, {"b", color.blueF()}, {"a", color.alphaF()}};
    }
    case QMetaType::QString:
        return value.toString().toStdString();
    default:
        return value.toDouble();
    }
}

int HexByte(std::string_view text, std::size_t at) {
    return std::stoi(std::string(text.substr(at, 2)), nullptr, 16);
}

} // namespace

// "#ff8000" gives 1, 128/255 and 0 with alpha 1; two more digits set the alpha, so "#ff800080" has
// alpha 128/255. In an object a missing r, g or b counts as 0 and a missing alpha as 1.
Color ParseColor(const base::Json& value) {
    if (value.IsObject()) {
        const auto channel = [&](const char* name, float fallback) {
            const base::Json* found = value.Find(name);
            return found ? found->AsFloat() : fallback;
        };
        return {channel("r", 0), channel("g", 0), channel("b", 0), channel("a", 1)};
    }
    const std::string& text = value.AsText();
    if (text.size() != 7 && text.size() != 9)
        throw base::FormatError(fmt::format("\"{}\" is not a colour of the form #rrggbb or #rrggbbaa", text));
    // The digits are checked here because stoi in HexByte would take "+f" as 15 and "1g" as 1
    // without complaint.
    if (text[0] != '#' || text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
        throw base::FormatError(fmt::format("\"{}\" is not a colour of the form #rrggbb or #rrggbbaa", text));
    const float alpha = text.size() == 9 ? float(HexByte(text, 7)) / 255 : 1;
    return {float(HexByte(text, 1)) / 255, float(HexByte(text, 3)) / 255, float(HexByte(text, 5)) / 255, alpha};
}

Ref<SceneObject> Element::MakeObject(std::string name, const char* layout) {
    const Ref<SceneObject> object = SceneObject::Create(std::move(name), &Holding());
    LayoutLoader::Load(*object, std::string("elements/") + layout);
    return object;
}

// LayoutName is Element's own here, whatever the type, so the object gets the plain layout. When
// the new instance is no Element, made still owns it and frees it on return.
Ref<Element> Element::CreateOfType(const base::Type& type, std::string name) {
    if (!type.createTracked)
        return nullptr;
    std::unique_ptr<base::Tracked> made = type.createTracked();
    auto* element = dynamic_cast<Element*>(made.get());
    if (!element)
        return nullptr;
    // Still owned while its object is made, which throws for a layout that cannot be loaded.
    std::unique_ptr<Component> component(dynamic_cast<Element*>(made.release()));
    const Ref<SceneObject> object = MakeObject(std::move(name), LayoutName);
    object->Attach(std::move(component));
    element->OnBuilt();
    return element;
}

void Element::SetBackgroundImage(int width, int height, std::span<const std::uint8_t> rgba) {
    if (width <= 0 || height <= 0 || rgba.size() != std::size_t(width) * height * 4)
        throw base::ArgumentError("The pixels do not fill the picture.");
    // QImage only wraps the given bytes, so the copy is needed for the picture to outlive the
    // caller's buffer.
    Widget().Item().ShowPixels(QImage(rgba.data(), width, height, QImage::Format_RGBA8888).copy());
}

void Element::ClearBackgroundImage() {
    Widget().Item().SetText("picture", "");
}

engine::Widget& Element::Widget() const {
    const Ref<engine::Widget> widget = Object().Get<engine::Widget>();
    if (!widget)
        throw base::NoneError(Object().Path() + " has no widget.");
    return *widget;
}

// Looks at the scene object directly above. For a child of a section that is the content area, not
// the section itself; a parked element has no parent, as the holding object carries no element.
Ref<Element> Element::Parent() const {
    const Ref<SceneObject> above = Object().Parent();
    return above ? above->Get<Element>() : nullptr;
}

// Builds a new list on each call, without objects that have no element, so Clear can destroy
// children while going through it.
std::vector<Ref<Element>> Element::Children() const {
    std::vector<Ref<Element>> found;
    for (const Ref<SceneObject>& child : ContentArea().Object().Children()) {
        if (const Ref<Element> element = child->Get<Element>())
            found.push_back(element);
    }
    return found;
}

int Element::ChildCount() const {
    return int(Children().size());
}

Ref<Element> Element::ChildAt(int index) const {
    const std::vector<Ref<Element>> all = Children();
    return index >= 0 && index < int(all.size()) ? all[std::size_t(index)] : nullptr;
}

int Element::IndexOf(const Element& child) const {
    const std::vector<Ref<Element>> all = Children();
    const auto place = std::ranges::find(all, &child, &Ref<Element>::Get);
    return place == all.end() ? -1 : int(place - all.begin());
}

void Element::Add(Element& child) {
    Insert(ChildCount(), child);
}

void Element::Insert(int index, Element& child) {
    SceneObject& area = ContentArea().Object();
    if (Object().IsWithin(child.Object()))
        throw base::ArgumentError("an element cannot hold itself or one that holds it");
    // The parent is set first, so ChildCount already includes the child: index 9 in an area that
    // held 3 others is clamped to 3, the last place.
    child.Object().SetParent(&area, false);
    child.Object().SetSiblingIndex(std::clamp(index, 0, area.ChildCount() - 1));
}

void Element::Remove(Element& child) {
    if (child.Object().Parent().Get() == &ContentArea().Object())
        Park(child);
}

void Element::RemoveFromHierarchy() {
    if (Object().Parent().Get() != &Holding())
        Park(*this);
}

void Element::Park(Element& element) {
    element.Object().SetParent(&Holding(), false);
}

void Element::Clear() {
    for (const Ref<Element>& child : Children())
        child->Destroy();
}

void Element::Destroy() {
    // Parked first, so the old parent stops listing it at once although the object lives until the
    // end of the frame.
    RemoveFromHierarchy();
    Object().Destroy();
}

// Goes depth first, each element before those below it, and stops at the first true. It walks the
// object's own children rather than the content area's, so the inner parts of a control are found
// too. An object without an element ends its branch.
bool Element::Visit(const std::function<bool(Element&)>& visit) const {
    if (visit(const_cast<Element&>(*this)))
        return true;
    for (const Ref<SceneObject>& child : Object().Children()) {
        if (const Ref<Element> element = child->Get<Element>(); element && element->Visit(visit))
            return true;
    }
    return false;
}

Ref<Element> Element::Query(std::string_view name) const {
    return Query<Element>(name);
}

void Element::AddClass(const std::string& name) {
    if (classes.insert(name).second)
        ApplyStyles();
}

void Element::RemoveClass(const std::string& name) {
    if (classes.erase(name))
        ApplyStyles();
}

void Element::SetEnabledSelf(bool value) {
    enabledSelf = value;
    Widget().SetInteractable(value);
}

// A hidden element or one under an inactive document counts as not attached, which is what holds
// back the tasks in OnUpdate.
bool Element::IsAttached() const {
    const Ref<Document> document = Object().GetInParent<Document>();
    return document && document->IsActive() && Object().IsActive();
}

float Element::Opacity() const {
    return Widget().Opacity();
}

void Element::SetMargins(float left, float top, float right, float bottom) {
    Set("marginLeft", left);
    Set("marginTop", top);
    Set("marginRight", right);
    Set("marginBottom", bottom);
}

void Element::SetPadding(float left, float top, float right, float bottom) {
    Set("paddingLeft", left);
    Set("paddingTop", top);
    Set("paddingRight", right);
    Set("paddingBottom", bottom);
}

void Element::SetAbsolute(float left, float top, float right, float bottom) {
    absolute = true;
    Set("absolute", true);
    Set("absLeft", left);
    Set("absTop", top);
    Set("absRight", right);
    Set("absBottom", bottom);
    PlaceItem();
}

void Element::SetBorder(float width, Color color) {
    SetBorderWidth(width);
    SetBorderColor(color);
}

void Element::SetStyle(const std::string& property, const base::Json& value) {
    ownStyles.insert(property);
    ApplyProperty(property, value, false);
}

void Element::Set(const char* property, const base::Json& value) {
    SetStyle(property, value);
}

void Element::Set(const char* property, Color value) {
    ownStyles.insert(property);
    Widget().Item().SetColor(property, value);
}

void Element::ApplyProperty(const std::string& property, const base::Json& value, bool fromClass) {
    WidgetItem& item = Widget().Item();
    // A margin of 8 is applied as marginLeft, marginTop, marginRight and marginBottom of 8 each.
    if (property == "margin" || property == "padding") {
        for (const char* side : {"Left", "Top", "Right", "Bottom"})
            ApplyProperty(property + side, value, fromClass);
        return;
    }
    const QVariant present = item->property(property.c_str());
    if (!present.isValid()) {
        if (fromClass)
            return; // A class may speak of properties that only some kinds of element have.
        throw base::ArgumentError(fmt::format("{} has no style property \"{}\"", Object().Path(), property));
    }
    if (IsColorProperty(property))
        item.SetColor(property.c_str(), ParseColor(value));
    else
        item.Set(property.c_str(), ToVariant(value));
    if (property == "absolute") {
        absolute = value.AsBool();
        PlaceItem();
    }
}

void Element::ApplyStyles() {
    const Ref<Document> document = Object().GetInParent<Document>();
    ApplyStylesBelow(document ? document->Styles().get() : nullptr);
}

// Works on this element alone; ApplyStylesBelowAll does the descent. Rules are taken in the
// sheet's order, so of two classes that set one property the later rule wins, whatever order the
// classes were added in. Without a sheet the class values are just taken back.
void Element::ApplyStylesBelow(const StyleSheet* sheet) {
    // Each class property goes back to what the element was built with before the classes are applied again.
    WidgetItem& item = Widget().Item();
    for (const std::string& property : classStyles) {
        if (!ownStyles.contains(property))
            ApplyProperty(property, originals.at(property), true);
    }
    classStyles.clear();
    if (sheet) {
        for (const auto& [name, properties] : sheet->Rules()) {
            if (!classes.contains(name))
                continue;
            for (const auto& [property, value] : properties) {
                // margin and padding skip the check on the item because ApplyProperty splits them
                // into sides and looks those up instead.
                if (ownStyles.contains(property) ||
                    (property != "margin" && property != "padding" && !item->property(property.c_str()).isValid()))
                    continue;
                for (const std::string& part : StyleSheet::Expand(property)) {
                    // Read before the class value overwrites it, and only once: if a property was
                    // built as 10, one class sets 20 and a later one 30, the original stays 10.
                    if (!originals.contains(part))
                        originals.emplace(part, FromVariant(item->property(part.c_str())));
                    classStyles.insert(part);
                }
                ApplyProperty(property, value, true);
            }
        }
    }
    appliedSheet = sheet;
}

void Element::ApplyStylesBelowAll() {
    ApplyStyles();
    for (const Ref<SceneObject>& child : Object().Children()) {
        if (const Ref<Element> element = child->Get<Element>())
            element->ApplyStylesBelowAll();
    }
}

// A move within one document finds the same sheet and skips the restyling. Under the holding
// object there is no document, so the class values are taken back.
void Element::OnHierarchyChanged() {
    PlaceItem();
    const Ref<Document> document = Object().GetInParent<Document>();
    const StyleSheet* sheet = document ? document->Styles().get() : nullptr;
    if (sheet != appliedSheet)
        ApplyStylesBelow(sheet);
}

void Element::PlaceItem() {
    // An absolute element is laid over its parent rather than put in its column or row.
    const Ref<Element> parent = Parent();
    if (!absolute || !parent)
        return;
    QQuickItem& over = *parent->Widget().Item();
    if (Widget().Item()->parentItem() != &over)
        Widget().Item()->setParentItem(&over);
}

// A negative delay counts as 0, which is due at each update. Ids start at 1 and are not reused, so
// 0 names no task.
Element::TaskId Element::Every(int milliseconds, std::function<void()> work) {
    const double interval = std::max(0, milliseconds) / 1000.0;
    tasks.push_back({++lastTask, std::move(work), nullptr, interval, base::Clock::RealTime() + interval});
    SetUpdating(true);
    return lastTask;
}

Element::TaskId Element::EveryFrameUntil(std::function<void()> work, std::function<bool()> done) {
    tasks.push_back({++lastTask, std::move(work), std::move(done), 0, 0});
    SetUpdating(true);
    return lastTask;
}

void Element::Cancel(TaskId task) {
    std::erase_if(tasks, [&](const Task& each) { return each.id == task; });
}

bool Element::IsScheduled(TaskId task) const {
    return std::ranges::any_of(tasks, [&](const Task& each) { return each.id == task; });
}

void Element::OnUpdate() {
    if (tasks.empty()) {
        // Scheduling turns updates on again; a subclass that needs them without tasks must do so
        // itself, as ListView does.
        SetUpdating(false);
        return;
    }
    // Due times still pass while the element is hidden or out of a tree, so an overdue task runs
    // once on return.
    if (!IsAttached())
        return;
    const double now = base::Clock::RealTime();
    std::vector<TaskId> due;
    for (const Task& task : tasks) {
        if (task.done || now >= task.due)
            due.push_back(task.id);
    }
    // A task may cancel others, destroy the element or schedule more, so each is looked up again.
    const base::Life life = Lifetime();
    for (const TaskId id : due) {
        if (!life.IsAlive())
            return;
        const auto task = std::ranges::find(tasks, id, &Task::id);
        if (task == tasks.end())
            continue;
        if (task->done && task->done()) {
            tasks.erase(task);
            continue;
        }
        // Counted from now, so missed runs are not made up: with an interval of 0.1, a task due at
        // 1.0 that runs at 1.35 is next due at 1.45.
        if (!task->done)
            task->due = now + task->interval;
        // A copy, because the work may cancel its own task or add others, and either can destroy
        // the stored function while it runs.
        const std::function<void()> work = task->work;
        base::CallAndLog(work);
    }
}

} // namespace engine::elements
