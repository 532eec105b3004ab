/*
 * Reads the string tables into one Wording for each language and answers for the `@KEY` texts of
 * pictures. Translate gives the text to print, while Ingredients lists the keys of a whole source
 * with their texts, so that a changed text shows up as a changed ingredient.
 */
#include "tools/bake/baking/pictures/Wording.h"

#include "base/Files.h"
#include "base/Json.h"

#include <QLocale>
#include <fmt/format.h>

namespace bake {
namespace {

bool IsKeyCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

} // namespace

std::vector<Wording> Wording::ReadAll(const std::filesystem::path& assets) {
    const std::filesystem::path strings = assets / "strings";
    if (!std::filesystem::exists(strings / "Locales.json"))
        return {};
    std::vector<Wording> languages;
    const base::Json locales = base::Json::Parse(base::ReadFile(strings / "Locales.json"));
    // The place of a language in this list is also the place of its text in each key's array
    // below.
    for (const auto& [code, name] : locales.AsObject())
        languages.emplace_back().code = code;
    for (const auto& table : std::filesystem::directory_iterator(strings)) {
        if (!table.is_directory())
            continue;
        for (const auto& file : std::filesystem::directory_iterator(table.path())) {
            if (file.path().extension() != ".json")
                continue;
            const base::Json table = base::Json::Parse(base::ReadFile(file.path()));
            // An array shorter than the list of languages leaves the later ones without this key,
            // and Translate fails there when a picture asks for it.
            for (const auto& [key, texts] : table.AsObject())
                for (size_t i = 0; i < languages.size() && i < texts.AsArray().size(); ++i)
                    languages[i].texts[key] = texts.AsArray()[i].AsText();
        }
    }
    return languages;
}

bool Wording::ReadsFromTheRight() const {
    return QLocale(QString::fromStdString(code)).textDirection() == Qt::RightToLeft;
}

std::string Wording::Translate(const Command& command, const std::string& text) const {
    if (!text.starts_with('@'))
        return text;
    const auto found = texts.find(std::string_view(text).substr(1));
    // An empty text counts as missing. The return below reads `found`, so it relies on Fail not
    // coming back.
    if (found == texts.end() || found->second.empty())
        command.Fail(fmt::format("the string '{}' has no text in '{}'", text.substr(1), code));
    return found->second;
}

std::string Wording::Ingredients(std::string_view source) const {
    std::string ingredients;
    for (const std::string& key : KeysIn(source)) {
        const auto found = texts.find(key);
        // A key without a text is listed as `KEY=` and does not fail, so the ingredients change
        // once its text is written.
        ingredients += fmt::format("{}={}\n", key, found == texts.end() ? "" : found->second);
    }
    return ingredients;
}

// `@PLAY, @A_1 and @PLAY` gives A_1 and PLAY. A key ends at the first character that is not a
// capital, a digit or an underscore, and an '@' with none of these after it names nothing.
std::vector<std::string> Wording::KeysIn(std::string_view source) {
    std::vector<std::string> keys;
    for (size_t at = source.find('@'); at != std::string_view::npos; at = source.find('@', at + 1)) {
        size_t end = at + 1;
        while (end < source.size() && IsKeyCharacter(source[end]))
            ++end;
        if (end > at + 1)
            keys.emplace_back(source.substr(at + 1, end - at - 1));
    }
    // unique drops only equal neighbours, so the keys are sorted first.
    std::ranges::sort(keys);
    keys.erase(std::ranges::unique(keys).begin(), keys.end());
    return keys;
}

} // namespace bake
