/*
 * Takes the decimal mark of a language and country from Qt's locale data and puts it in place of
 * the point in a number's text.
 */
#include "engine/localisation/NumberFormat.h"

#include <QLocale>

namespace engine {

NumberFormat NumberFormat::Of(std::string_view language, std::string_view country) {
    const QLocale locale(QString::fromUtf8(language.data(), qsizetype(language.size())) + '_' +
                         QString::fromUtf8(country.data(), qsizetype(country.size())));
    NumberFormat format;
    // QLocale falls back to the C locale for names it does not know.
    if (locale.language() != QLocale::C && locale.zeroDigit() == "0")
        format.decimalMark = locale.decimalPoint().toStdString();
    return format;
}

std::string NumberFormat::Write(std::string_view invariant) const {
    std::string text(invariant);
    // A whole number has no point and stays as it is.
    if (const std::size_t point = text.find('.'); point != text.npos)
        text.replace(point, 1, decimalMark);
    return text;
}

} // namespace engine
