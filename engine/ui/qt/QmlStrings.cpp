#include "engine/ui/qt/QmlStrings.h"

#include "base/ProcessState.h"
#include "base/text/ReadableText.h"
#include "engine/ui/UserInterface.h"

#include <QRegularExpression>

namespace engine {

namespace {

base::ProcessState<UserInterface::Translator> translate;

QString Escaped(QStringView text) {
    return text.toString().toHtmlEscaped().replace('\n', "<br>");
}

QString ColorName(const QString& given) {
    // Tags give #RRGGBBAA and the toolkit wants #AARRGGBB.
    return given.startsWith('#') && given.size() == 9 ? '#' + given.right(2) + given.mid(1, 6) : given;
}

} // namespace

void QmlStrings::SetTranslator(UserInterface::Translator translator) {
    *translate = std::move(translator);
}

void QmlStrings::Refresh() {
    ++revision;
    Q_EMIT changed();
}

QString QmlStrings::lookUp(const QString& key) const {
    QString text = key;
    if (*translate)
        base::CallAndLog([&] { text = QString::fromStdString((*translate)(key.toStdString())); });
    return text;
}

QString QmlStrings::markup(const QString& text, int spriteSize, bool rightToLeft) const {
    static const QRegularExpression tags(
        R"~(<(?:color="?(#?\w+)"?|sprite(?: index)?=(\d+)|(/color)|/?[biu]|br)>)~");

    // Anything else is escaped, so a name that the player typed cannot bring in markup of its own.
    const QString readable = QString::fromStdString(base::ReadableText(text.toStdString(), rightToLeft));
    QString result;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& tag : tags.globalMatch(readable)) {
        result += Escaped(QStringView(readable).sliced(done, tag.capturedStart() - done));
        done = tag.capturedEnd();
        if (tag.hasCaptured(1))
            result += "<font color=\"" + ColorName(tag.captured(1)) + "\">";
        else if (tag.hasCaptured(2))
            result += QString(R"(<img src="image://picture/ui/sprites/%1" width="%2" height="%2" align="middle">)")
                          .arg(tag.captured(2))
                          .arg(spriteSize);
        else
            result += tag.hasCaptured(3) ? "</font>" : tag.captured();
    }
    return result + Escaped(QStringView(readable).sliced(done));
}

} // namespace engine
