#pragma once

#include <optional>
#include <string>

namespace Halvern::CrossPromo {

/// An address that the promotion server gave, split at the parts that decide what opening it does. The phone hands
/// any address to whatever claims its scheme, so a promotion may open only web pages and store pages.
struct Link {
    std::string scheme;    ///< Lower case.
    std::string authority; ///< Lower case, with any user name and port; empty when the address names no host.
    std::string path;      ///< Up to the query or the fragment.

    /// None for an address that does not begin with a scheme.
    static std::optional<Link> Parse(const std::string& url);
    /// Whether the address is a web page or a store's own page (market://, samsungapps://): not a script, a file, data
    /// or an intent.
    static bool IsOpenable(const std::string& url);

    /// http or https.
    bool IsWeb() const { return scheme == "http" || scheme == "https"; }
};

} // namespace Halvern::CrossPromo
