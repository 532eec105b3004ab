/*
 * Looks up texts by table and key in the selected language, reading a string table from its folder
 * the first time it is named. The locales, the index of the selected one and the tables read so
 * far share one process-wide state. A key holds its texts in the order of the locales, so that
 * index picks the text directly. Selecting another locale publishes the loaded texts anew before
 * the event is raised.
 */
#include "engine/localisation/Localisation.h"

#include "base/Log.h"
#include "base/ProcessState.h"
#include "base/text/ReadableText.h"
#include "base/types/JsonReader.h"
#include "engine/scene/Resources.h"

#include <map>

namespace engine {
namespace {

using Table = std::map<std::string, std::vector<std::string>, std::less<>>;

struct Languages {
    std::vector<Locale> locales;
    std::size_t selected = 0;
    std::map<std::string, Table, std::less<>> tables;
    base::Event<const Locale&> changed;
};
base::ProcessState<Languages> languages;

void ReadTexts(const base::Json& document, Table& table) {
    for (const auto& member : document.AsObject()) {
        base::JsonReader::Within(member.first, [&] {
            std::vector<std::string> texts;
            base::JsonReader().Read(member.second, texts);
            // The lookups index these texts with the selected locale and check nothing, so a list
            // of another length must not get in.
            if (texts.size() != Localisation::Locales().size())
                throw base::FormatError("expected one text for each language");
            // The table gathers all files of one folder, and emplace leaves an existing entry
            // alone, so a key given twice is refused rather than lost.
            if (!table.emplace(member.first, std::move(texts)).second)
                throw base::FormatError("another file has this key already");
        });
    }
}

// Covers only the tables loaded so far, so it has to run again after a table is added or the
// selection changes.
void PublishKnownTexts() {
    std::vector<std::string> known;
    for (const auto& [name, table] : languages->tables) {
        for (const auto& [key, texts] : table)
            known.push_back(texts[languages->selected]);
    }
    base::SetKnownTexts(known);
}

const Table& TableNamed(std::string_view name) {
    if (const auto known = languages->tables.find(name); known != languages->tables.end())
        return known->second;
    // Filled aside and stored only once complete, so an exception that leaves this function leaves
    // no half-read table to be found later.
    Table table;
    for (const std::string& file : Resources::List(fmt::format("strings/{}", name)))
        Resources::Reading(file, [&] { ReadTexts(base::Json::Parse(Resources::LoadBytes(file)), table); });
    // References into a std::map outlive later insertions, so callers may keep this one while
    // other tables load.
    const Table& added = languages->tables[std::string(name)] = std::move(table);
    PublishKnownTexts();
    return added;
}

} // namespace

const std::vector<Locale>& Localisation::Locales() {
    if (languages->locales.empty()) {
        Resources::Reading("strings/Locales.json", [] {
            for (const auto& [code, name] : Resources::LoadJson("strings/Locales")->AsObject())
                languages->locales.push_back({code, name.AsText()});
        });
    }
    return languages->locales;
}

const Locale& Localisation::Selected() {
    return Locales().at(languages->selected);
}

void Localisation::Select(std::string_view code) {
    // An unlisted code gives the end of the list, so its index equals the size. With "en" and "ar"
    // listed and 0 selected, "ar" stores 1 and goes on, while "fr" gives 2 and returns before the
    // exchange can store it.
    const std::size_t index = std::ranges::find(Locales(), code, &Locale::code) - Locales().begin();
    if (index == Locales().size() || std::exchange(languages->selected, index) == index)
        return;
    PublishKnownTexts();
    languages->changed(Selected());
}

base::Event<const Locale&>& Localisation::LocaleChanged() {
    return languages->changed;
}

bool Localisation::Has(std::string_view table, std::string_view key) {
    return TableNamed(table).contains(key);
}

std::string Localisation::Text(std::string_view table, std::string_view key) {
    const Table& texts = TableNamed(table);
    if (const auto found = texts.find(key); found != texts.end())
        return found->second[languages->selected];
    if (!key.empty())
        base::LogError("The string table {} has no key \"{}\".", table, key);
    return std::string(key);
}

std::string Localisation::Text(std::string_view table, std::string_view key,
                               const std::vector<base::FormatArgument>& arguments) {
    return base::Format(Text(table, key), arguments);
}

} // namespace engine
