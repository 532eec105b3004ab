#include "sdk/crosspromo/Link.h"

#include "base/text/Text.h"

#include <algorithm>

namespace Halvern::CrossPromo {
namespace {

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsSchemeCharacter(char c) {
    return IsLetter(c) || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
}

} // namespace

// A scheme begins with a letter and ends at the first colon. Anything before that which is not allowed in a scheme, a
// space or a tab included, makes the address no link at all, rather than leave the opener to guess what was meant.
std::optional<Link> Link::Parse(const std::string& url) {
    const std::size_t colon = url.find(':');
    if (colon == std::string::npos || !IsLetter(url[0]))
        return std::nullopt;
    for (std::size_t i = 0; i < colon; ++i) {
        if (!IsSchemeCharacter(url[i]))
            return std::nullopt;
    }
    Link link;
    link.scheme = base::ToLower(url.substr(0, colon));
    std::size_t rest = colon + 1;
    if (url.compare(rest, 2, "//") == 0) {
        const std::size_t start = rest + 2;
        rest = std::min(url.find_first_of("/?#", start), url.size());
        link.authority = base::ToLower(url.substr(start, rest - start));
    }
    link.path = url.substr(rest, url.find_first_of("?#", rest) - rest);
    return link;
}

bool Link::IsOpenable(const std::string& url) {
    const std::optional<Link> link = Parse(url);
    return link && (link->IsWeb() || link->scheme == "market" || link->scheme == "samsungapps");
}

} // namespace Halvern::CrossPromo
