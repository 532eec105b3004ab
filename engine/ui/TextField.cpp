/*
 * A Qt text input, found through the item's "editor" property, holds and edits the text, while
 * this code decides which field has the keyboard and hands it the keys. One shared reference names
 * the focused field, so focusing a field first takes the focus from the last. Typing and SetText
 * both reach Changed through the editor's own signal.
 */
#include "engine/ui/TextField.h"

#include "base/ProcessState.h"
#include "engine/ui/qt/WidgetItem.h"
#include <QCoreApplication>
#include <private/qquicktextinput_p.h>

namespace engine {

namespace {

base::ProcessState<Ref<TextField>> focused;

QQuickTextInput& EditorOf(const TextField& field) {
    return *field.Item().Get("editor").value<QQuickTextInput*>();
}

} // namespace

void TextField::OnLoaded() {
    QObject::connect(&EditorOf(*this), &QQuickTextInput::textChanged,
                     [this] { base::CallAndLog([this] { Changed(Text()); }); });
}

std::string TextField::Text() const {
    return EditorOf(*this).text().toStdString();
}

void TextField::SetText(std::string_view value) {
    EditorOf(*this).setText(QString::fromUtf8(value));
}

void TextField::Focus() {
    DropFocus();
    *focused = this;
    EditorOf(*this).forceActiveFocus();
    EditorOf(*this).setCursorVisible(true);
    EditorOf(*this).selectAll();
}

Ref<TextField> TextField::Focused() {
    // A field that stops taking input counts as unfocused at once, though the reference stays
    // until DropFocus.
    return *focused && (*focused)->TakesInput() ? *focused : nullptr;
}

void TextField::DropFocus() {
    // The reference is emptied first, so whatever the calls below set off already finds no field
    // focused.
    if (const Ref<TextField> field = std::exchange(*focused, {})) {
        EditorOf(*field).setFocus(false);
        EditorOf(*field).deselect();
        EditorOf(*field).setCursorVisible(false);
    }
}

void TextField::PressKey(int key, int modifiers, std::string_view typed) {
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // Done before the event, so that a handler can focus a field without losing it again here.
        DropFocus();
        Submitted(Text());
        return;
    }
    QKeyEvent event(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), QString::fromUtf8(typed));
    QCoreApplication::sendEvent(&EditorOf(*this), &event);
}

void TextField::OnTap(const PointerEvent& event) {
    // The first tap selects everything, so that typing replaces a suggested text.
    if (Focused() != this)
        return Focus();
    QQuickTextInput& editor = EditorOf(*this);
    const double x = editor.mapFromItem(Item().Peek(), Item().Map(event.position)).x();
    const auto distance = [&](int place) { return std::abs(editor.positionToRectangle(place).x() - x); };
    int nearest = 0;
    // Tries each caret place, including the one after the last character. With places at 0, 8 and
    // 16, a tap at 13 picks the third; a tie keeps the earlier one.
    for (int place = 1; place <= editor.length(); ++place)
        nearest = distance(place) < distance(nearest) ? place : nearest;
    editor.setCursorPosition(nearest);
}

} // namespace engine
