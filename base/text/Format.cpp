/*
 * Fills the places of a format from a list of arguments. Format copies plain text, resolves
 * doubled braces and hands the inside of each place to FillPlace, which splits it into index,
 * width and style. The argument then writes itself, through Styled if it is a number, and
 * FillPlace pads the result.
 */
#include "base/text/Format.h"

#include "base/Errors.h"
#include "base/text/Text.h"

#include <algorithm>
#include <cctype>

namespace base {
namespace {

constexpr int WidestField = 1000;

template <class T>
std::string Styled(T number, std::string_view style) {
    if (style.empty())
        return ToText(number);
    // A float stays a float, since ToFixed rounds the shortest decimals of the type it gets:
    // 2.675f gives 2.68, but widened to double it would give 2.67.
    const auto real = static_cast<std::conditional_t<std::is_integral_v<T>, double, T>>(number);
    if (style[0] == 'F')
        return ToFixed(real, std::clamp(ParseInt(style.substr(1)).value_or(2), 0, 99));

    // The zeros go in after the sign. Style "000.0" with -7.25 asks for one decimal and gives
    // "-7.3"; one whole digit is written where three are wanted, so two zeros make it "-007.3".
    const std::size_t wholeDigits = std::min(style.find('.'), style.size());
    std::string text = ToFixed(real, static_cast<int>(style.size() - std::min(wholeDigits + 1, style.size())));
    const std::size_t sign = text.starts_with('-');
    const std::size_t written = std::min(text.find('.'), text.size()) - sign;
    return text.insert(sign, std::max(wholeDigits, written) - written, '0');
}

/// Cuts off and gives what follows the separator.
std::string_view TakeTail(std::string_view& text, char separator) {
    const std::size_t at = text.find(separator);
    const std::string_view tail = at == text.npos ? "" : text.substr(at + 1);
    text = text.substr(0, at);
    return tail;
}

std::string FillPlace(std::string_view place, const std::vector<FormatArgument>& arguments) {
    // The style comes off first because it stands last: "0,8:F2" leaves "0,8", and then the width
    // leaves "0".
    const std::string_view style = TakeTail(place, ':');
    const std::string_view widthText = TakeTail(place, ',');
    const bool named = !place.empty() && std::isalpha(static_cast<unsigned char>(place[0]));
    // An unreadable index becomes -1, which is huge as an unsigned number and so fails the range
    // check below. An unreadable width fails there too, as WidestField itself is out of range.
    const std::size_t index = named ? 0 : ParseInt(place).value_or(-1);
    const int width = widthText.empty() ? 0 : ParseInt(widthText).value_or(WidestField);
    if (index >= arguments.size() || width <= -WidestField || width >= WidestField)
        throw FormatError("The format has no argument for {" + std::string(place) + "}.");

    const std::string text = arguments[index].Text(style);
    // Counts characters, not bytes, so accented text lines up. A text wider than its place is kept
    // whole.
    const std::string padding(std::max(std::abs(width) - static_cast<int>(CharacterCount(text)), 0), ' ');
    return width < 0 ? text + padding : padding + text;
}

} // namespace

std::string FormatArgument::Text(std::string_view style) const {
    return std::visit(
        [style]<class T>(const T& held) {
            if constexpr (std::is_same_v<T, std::string>)
                return held;
            else
                return Styled(held, style);
        },
        value);
}

std::string Format(std::string_view format, const std::vector<FormatArgument>& arguments) {
    std::string text;
    for (std::size_t brace; (brace = format.find_first_of("{}")) != format.npos;) {
        text += format.substr(0, brace);
        format.remove_prefix(brace);
        if (format.starts_with("{{") || format.starts_with("}}")) {
            text += format[0];
            format.remove_prefix(2);
            continue;
        }
        const std::size_t close = format.find('}');
        // Doubled braces are already handled, so a closing brace at 0 is one that nothing opened.
        if (close == 0 || close == format.npos)
            throw FormatError("The format has a brace without its partner.");
        text += FillPlace(format.substr(1, close - 1), arguments);
        format.remove_prefix(close + 1);
    }
    return text.append(format);
}

} // namespace base
