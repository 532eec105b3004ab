/*
 * Text is written to "text" or "textKey" but read back from "caption", so comparisons are made
 * with what the label gives as its text.
 */
#include "engine/ui/Label.h"

#include "engine/ui/qt/WidgetItem.h"

namespace engine {

std::string Label::Text() const {
    return Item().GetText("caption");
}

void Label::SetText(std::string_view value) {
    // A key still in force counts as a difference even when the words match, or the label would go
    // on following it.
    if (Text() != value || !Item().GetText("textKey").empty()) {
        Item().SetText("text", value);
        Item().SetText("textKey", "");
    }
}

void Label::SetTextKey(std::string_view key) {
    Item().SetText("textKey", key);
}

bool Label::IsRightToLeft() const {
    return Item().Get("rightToLeft").toBool();
}

void Label::SetRightToLeft(bool value) {
    Item().Set("rightToLeft", value);
}

Color Label::TextColor() const {
    return Item().GetColor("color");
}

void Label::SetTextColor(Color value) {
    Item().SetColor("color", value);
}

} // namespace engine
