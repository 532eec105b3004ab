#pragma once

#include "tools/bake/baking/script/Script.h"

#include <filesystem>
#include <map>

namespace bake {

/// The texts of the string tables in one language, for the words that pictures in the world show. A picture's text
/// written as `@KEY` is the key's text; any other text is printed as it stands.
class Wording {
public:
    /// One for each language of strings/Locales.json, in its order; none when the assets have no strings.
    static std::vector<Wording> ReadAll(const std::filesystem::path& assets);

    /// "en", "ar".
    const std::string& Code() const { return code; }
    /// Arabic reads from the right.
    bool ReadsFromTheRight() const;
    /// Fails the command when the key has no text in this language.
    std::string Translate(const Command& command, const std::string& text) const;
    /// The keys named in `source`, with their texts here: what a picture of that source depends on.
    std::string Ingredients(std::string_view source) const;

    /// The keys that `source` names.
    static std::vector<std::string> KeysIn(std::string_view source);

private:
    std::string code;
    std::map<std::string, std::string, std::less<>> texts;
};

} // namespace bake
