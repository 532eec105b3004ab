/*
 * Gives layouts their translated text, the reading direction and marked-up labels. Refresh tells
 * bindings that the language changed; they then read the properties again, and those ask Resources
 * afresh instead of keeping a copy.
 */
#include "engine/ui/qt/QmlStrings.h"

#include "base/ProcessState.h"
#include "base/text/ReadableText.h"
#include "engine/render/RichText.h"
#include "engine/scene/Resources.h"
#include "engine/ui/UserInterface.h"

#include <QLocale>

namespace engine {

namespace {

base::ProcessState<UserInterface::Translator> translate;

} // namespace

void QmlStrings::SetTranslator(UserInterface::Translator translator) {
    *translate = std::move(translator);
}

void QmlStrings::Refresh() {
    // Raised before the signal, so that bindings woken by it read the new number.
    ++revision;
    Q_EMIT changed();
}

QString QmlStrings::Language() const {
    return QString::fromStdString(Resources::Language());
}

bool QmlStrings::RightToLeft() const {
    // With no language set, the direction is left to right.
    return !Resources::Language().empty() && QLocale(Language()).textDirection() == Qt::RightToLeft;
}

QString QmlStrings::lookUp(const QString& key) const {
    // The key itself is the answer when there is no translator, or when the translator throws.
    QString text = key;
    if (*translate)
        base::CallAndLog([&] { text = QString::fromStdString((*translate)(key.toStdString())); });
    return text;
}

QString QmlStrings::markup(const QString& text, int spriteSize, bool rightToLeft) const {
    // Called for a sprite's index in the text: index 3 at size 20 shows "ui/sprites/3" as a 20 by
    // 20 square.
    const auto sprite = [spriteSize](int index) {
        return fmt::format(R"(<img src="image://picture/ui/sprites/{0}" width="{1}" height="{1}" align="middle">)",
                           index, spriteSize);
    };
    const std::string readable = base::ReadableText(text.toStdString(), rightToLeft);
    // The mark makes an Arabic sentence run from the right even when it opens with a Latin name.
    const char* direction = base::ContainsArabic(readable) ? "\u200f" : "";
    return QString::fromStdString(direction + RichTextToHtml(readable, sprite));
}

} // namespace engine
