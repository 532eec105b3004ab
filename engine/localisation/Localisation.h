#pragma once

#include "base/Event.h"
#include "base/text/Format.h"

#include <string>

namespace engine {

struct Locale {
    std::string code; ///< "en", "ar".
    std::string name; ///< In its own language.
};

/// The player's language and the string tables.
///
/// strings/Locales.json lists the languages. A table is a folder under strings/ whose files map each key to its texts
/// in that order: "UI_OK": ["OK", "حسنًا"]. Tables are read on first use, so there is nothing to wait for.
class Localisation {
public:
    static const std::vector<Locale>& Locales();
    /// The first of the list until another is selected.
    static const Locale& Selected();
    /// A code that is not listed is ignored.
    static void Select(std::string_view code);
    static base::Event<const Locale&>& LocaleChanged();

    static bool Has(std::string_view table, std::string_view key);
    /// A missing key is logged as an error and stands for itself; an empty key gives an empty text.
    static std::string Text(std::string_view table, std::string_view key);
    /// With its places filled, as base::Format does.
    static std::string Text(std::string_view table, std::string_view key,
                            const std::vector<base::FormatArgument>& arguments);
};

} // namespace engine
