/*
 * Drives the game's interface the way a player's eye and thumb would: it finds widgets by a path
 * of object names, reads what they show, and taps or types into them. Each call with a path
 * resolves it afresh through FindAll, so a caller holds no widget from one call to the next. Tap
 * polls while frames go by until a match is reachable, and words its error from what blocks the
 * first match. Calls that read text take the first match and throw if there is none.
 */
#include "base/text/ReadableText.h"
#include "base/text/Text.h"
#include "base/types/TypeName.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/TouchRouter.h"
#include "engine/ui/View.h"
#include "engine/ui/qt/Stage.h"
#include "engine/ui/qt/WidgetItem.h"
#include "tools/drive/driver/Driver.h"

#include "base/Errors.h"
#include "base/text/Numbers.h"

#include <QGlyphRun>
#include <QTextDocument>
#include <QTextLayout>

namespace drive {

using namespace engine;

namespace {

constexpr double TapPatience = 2; ///< Seconds.

// An object without a widget counts as present when it is active, so plain grouping objects can be
// steps of a path.
bool IsPresent(const SceneObject& object) {
    const Ref<Widget> widget = object.Get<Widget>();
    return object.IsActive() && !object.IsBeingDestroyed() && (!widget || widget->IsOnScreen());
}

// Depth first, a parent before its children, and this is the order that an index in a path counts
// in. An absent object hides everything beneath it. The scope can hold both an object and its own
// descendant, as when an A lies within an A, so the same B would be met twice without the
// duplicate check.
void CollectNamed(const std::vector<Ref<SceneObject>>& objects, std::string_view name,
                  std::vector<Ref<SceneObject>>& found) {
    for (const Ref<SceneObject>& object : objects) {
        if (!IsPresent(*object))
            continue;
        if (object->Name() == name && std::ranges::find(found, object) == found.end())
            found.push_back(object);
        CollectNamed(object->Children(), name, found);
    }
}

std::vector<Ref<Widget>> WidgetsOf(std::string_view path) {
    std::vector<Ref<Widget>> widgets;
    for (const Ref<SceneObject>& object : Driver::FindAll(path)) {
        if (const Ref<Widget> widget = object->Get<Widget>())
            widgets.push_back(widget);
    }
    return widgets;
}

/// The text of a label, or of the unnamed labels within an item.
std::string CaptionsOf(const QQuickItem& item) {
    // An item with a caption ends the descent here, even if the caption is empty.
    if (const QVariant caption = item.property("caption"); caption.isValid())
        return base::ReadableText(caption.toString().toStdString(), item.property("rightToLeft").toBool());
    std::string text;
    // A button takes the captions of its named children as well. In other items a named child is
    // left out with everything under it, since it can be addressed by its own path.
    const bool isButton = item.property("pressed").isValid();
    for (const QQuickItem* child : item.childItems()) {
        if (child->isVisible() && (isButton || child->objectName().isEmpty()))
            text = base::Trim(text + " " + CaptionsOf(*child));
    }
    return text;
}

std::string ContentOf(Ref<Widget> widget) {
    if (const auto field = widget.As<TextField>())
        return field->Text();
    if (const auto slider = widget.As<Slider>())
        return base::ToText(slider->Value());
    return CaptionsOf(*widget->Item());
}

// A view anywhere above the widget that is still in its Showing phase holds it back, not just the
// nearest one.
bool IsSettling(const Widget& widget) {
    for (Ref<SceneObject> object = widget.Object(); object; object = object->Parent()) {
        if (const auto view = object->Get<View>(); view && view->CurrentPhase() == View::Phase::Showing)
            return true;
    }
    return false;
}

// Asking can scroll: the list around the widget is told to reveal it first, because the middle is
// measured afterwards. Only the middle is tested, as that is where Tap touches.
bool IsWithinReach(const Widget& widget) {
    if (const auto list = widget.Object().GetInParent<ScrollView>(); list && list.Get() != &widget)
        list->Reveal(widget);
    const Vec2 middle = widget.ScreenRect().Center();
    const Rect screen{{}, {float(Application::ScreenWidth()), float(Application::ScreenHeight())}};
    const Ref<Widget> pressed = TouchRouter::PressedAt(middle);
    // A caption stands for the button that it lies on, but a list does not stand for a covered button in it.
    const bool reached = pressed && (pressed.Get() == &widget ||
                                     (!pressed.As<ScrollView>() && widget.Object().IsWithin(pressed->Object())));
    return reached && screen.Contains(middle) && !IsSettling(widget) && widget.TakesInput();
}

// Judges the first match only, and runs after the wait has failed, so it describes the state at
// that moment. The checks go from the plainest cause to a widget lying on top.
std::string WhyOutOfReach(std::string_view path) {
    const auto widgets = WidgetsOf(path);
    if (widgets.empty())
        return "there is no such widget on the screen";
    if (!widgets[0]->TakesInput())
        return "it is disabled";
    const auto above = Widget::AllAt(widgets[0]->ScreenRect().Center());
    if (above.empty() || above[0] == widgets[0])
        return "it takes no touches, or lies off the screen";
    return above[0]->Object().Path() + " is in the way";
}

/// The item of a label that draws its letters.
const QQuickItem& TextItemOf(std::string_view path) {
    const auto widgets = WidgetsOf(path);
    if (widgets.empty())
        throw base::InvalidOperationError(fmt::format("There is no widget \"{}\" on the screen.", path));
    const QQuickItem* body = nullptr;
    // Only direct children are looked at, and the last one with a text format wins. The result
    // refers to the live item, so it must not outlive the label.
    for (const QQuickItem* child : widgets[0]->Item()->childItems()) {
        if (child->property("textFormat").isValid())
            body = child;
    }
    if (!body)
        throw base::InvalidOperationError(fmt::format("\"{}\" is not a label.", path));
    return *body;
}

} // namespace

// Narrows a scope step by step. For "Shop/Buy#1" it starts from the top objects of the scenes,
// finds every Shop at any depth, makes their children the new scope, collects each Buy beneath and
// keeps the second. A step that finds nothing leaves an empty scope, so the result is empty too.
std::vector<Ref<SceneObject>> Driver::FindAll(std::string_view path) {
    std::vector<Ref<SceneObject>> scope, found;
    for (const std::string& scene : Scene::Names())
        std::ranges::copy(Scene::TopObjects(scene), std::back_inserter(scope));
    for (const std::string& step : base::Split(path, '/')) {
        const std::vector<std::string> nameAndIndex = base::Split(step, '#');
        found.clear();
        CollectNamed(scope, nameAndIndex[0], found);
        if (nameAndIndex.size() > 1) {
            // Text that is no number becomes -1, which turns into the largest size_t. It then
            // fails the range test, and the step finds nothing instead of throwing.
            const auto index = std::size_t(base::ParseInt(nameAndIndex[1]).value_or(-1));
            found = index < found.size() ? std::vector{found[index]} : decltype(found)();
        }
        scope.clear();
        for (const Ref<SceneObject>& object : found)
            std::ranges::copy(object->Children(), std::back_inserter(scope));
    }
    return found;
}

// Twelve words at 4 words per second take 3 seconds on top of readingSeconds. A rate of zero or
// less turns the waiting off and also keeps the division sound.
void Driver::Read(std::string_view path) {
    if (!Sees(path) || pace.wordsPerSecond <= 0)
        return;
    const std::vector<std::string> words = base::Split(base::Trim(TextOf(path)), ' ');
    StepSeconds(pace.readingSeconds + double(words.size()) / pace.wordsPerSecond);
}

bool Driver::Sees(std::string_view path) {
    return !WidgetsOf(path).empty();
}

std::string Driver::TextOf(std::string_view path) {
    const auto widgets = WidgetsOf(path);
    if (widgets.empty())
        throw base::InvalidOperationError(fmt::format("There is no widget \"{}\" on the screen.", path));
    return ContentOf(widgets[0]);
}

// Lays the label's text out again on one line and sorts its characters by where their first glyph
// starts, which gives them from left to right as the eye meets them. In a right-to-left word the
// first letter therefore comes last.
std::string Driver::TextAsDrawn(std::string_view path) {
    const QQuickItem* body = &TextItemOf(path);
    // Passing through a document strips the tags, so the positions below count plain characters.
    QTextDocument markup;
    markup.setHtml(body->property("text").toString());
    const QString text = markup.toPlainText();

    // A line takes its direction from its first letter that has one, as the screen's text does.
    QTextLayout layout(text, body->property("font").value<QFont>());
    QTextOption option;
    option.setTextDirection(text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    // Wide enough that the text does not wrap; only this one line is asked for glyphs.
    line.setLineWidth(1e6);
    layout.endLayout();
    std::vector<std::pair<qreal, QString>> drawn;
    for (int at = 0; at < text.size();) {
        // A surrogate pair is one character in two units and must stay together, or the sort could
        // tear it apart.
        const int length = text[at].isHighSurrogate() && at + 1 < text.size() ? 2 : 1;
        const QList<QGlyphRun> glyphs = line.glyphRuns(at, length);
        // Direction marks and other format characters are left out, as is a character that gets no
        // glyph.
        if (text[at].category() != QChar::Other_Format && !glyphs.empty() && !glyphs[0].positions().empty())
            drawn.emplace_back(glyphs[0].positions()[0].x(), text.mid(at, length));
        at += length;
    }
    // Stable, so characters that start at the same x keep their order in the text.
    std::ranges::stable_sort(drawn, {}, &std::pair<qreal, QString>::first);
    QString result;
    for (const auto& [x, character] : drawn)
        result += character;
    return result.toStdString();
}

base::Rect Driver::TextRect(std::string_view path) {
    const QQuickItem& body = TextItemOf(path);
    Stage::Get().Settle();
    const QRectF rect = body.mapRectToScene(body.boundingRect());
    // Qt's y runs downwards and the screen's upwards, so the item's bottom left corner is the
    // rectangle's origin.
    return {Stage::ToScreen(rect.bottomLeft()), {float(rect.width()), float(rect.height())}};
}

std::vector<std::string> Driver::ListWidgets() {
    std::vector<std::string> lines;
    for (const Ref<Widget>& widget : Scene::FindAll<Widget>()) {
        const std::string content = widget->IsOnScreen() ? ContentOf(widget) : "";
        // Only a bare Widget without content is dropped. Derived kinds are listed even when they
        // show no text.
        if (!widget->IsOnScreen() || (typeid(*widget) == typeid(Widget) && content.empty()))
            continue;
        const Vec2 middle = widget->ScreenRect().Center();
        const auto toggle = widget.As<Toggle>();
        // A line might read: Shop/Sound  Toggle (640 360) "Sound" on. Line breaks in the content
        // are escaped to keep one widget to a line.
        lines.push_back(fmt::format("{}  {} ({:.0f} {:.0f}){}{}{}", widget->Object().Path(),
                                    base::Split(base::TypeName(typeid(*widget)), ':').back(), middle.x, middle.y,
                                    content.empty() ? "" : " \"" + base::ReplaceAll(content, "\n", "\\n") + "\"",
                                    toggle && toggle->IsOn() ? " on" : "",
                                    widget->IsInteractable() ? "" : " disabled"));
    }
    return lines;
}

void Driver::Tap(std::string_view path) {
    Ref<Widget> target;
    // Sets target as a side effect: any_of stops at the first match within reach and leaves target
    // on it.
    const auto found = [&] {
        return std::ranges::any_of(WidgetsOf(path), [&](Ref<Widget> each) { return IsWithinReach(*(target = each)); });
    };
    if (!StepUntil(found, TapPatience))
        throw base::InvalidOperationError(fmt::format("Cannot tap \"{}\": {}.", path, WhyOutOfReach(path)));
    Reach(target->ScreenRect().Center());
    // Checked again after Reach, which also sets target afresh, so the tap goes to where the
    // widget is by then.
    if (!StepUntil(found, TapPatience))
        throw base::InvalidOperationError(fmt::format("Cannot tap \"{}\": {}.", path, WhyOutOfReach(path)));
    TapAt(target->ScreenRect().Center());
}

void Driver::Type(std::string_view text) {
    for (const char32_t character : base::Decode(text)) {
        // Each key is one more touch near the last.
        StepSeconds(pace.repeatSeconds);
        // Looked up for each character, because a key such as Return may take the keyboard away
        // from the field.
        const Ref<TextField> field = TextField::Focused();
        if (!field)
            throw base::InvalidOperationError("No text field has the keyboard.");
        const int key = character == '\b' ? Qt::Key_Backspace : character == '\n' ? Qt::Key_Return : Qt::Key_unknown;
        field->PressKey(key, 0, base::Encode({&character, 1}));
    }
    Step();
}

} // namespace drive
