/*
 * Keeps shared values under a table, an entry and a name, and turns the whole store into JSON and
 * back. The typed templates of the header hand their calls to the untyped methods here, which
 * compare the stored type before they give out or replace a value. Import finds types by their
 * registered names, so the kinds that a text uses must be registered before it is read.
 */
#include "engine/storage/RecordDatabase.h"

#include "base/Log.h"
#include "base/types/JsonReader.h"

namespace engine {
namespace {

using base::Json;
using base::JsonReader;

// The only member's name is the type and its content the value: {"int": 3} gives an int of 3,
// while {} and an object with two members throw.
base::SharedInstance ReadValue(const Json& json) {
    if (json.AsObject().size() != 1)
        throw base::FormatError("expected one type with its content");
    const auto& [typeName, content] = *json.AsObject().begin();
    const base::Type* type = base::FindType(typeName);
    if (!type || !type->create || type->createTracked)
        throw base::FormatError(fmt::format("\"{}\" is not a kind of value", typeName));
    // The object is created first and then filled in place, which is why a type without a create
    // function is refused above.
    base::SharedInstance value{type, type->create()};
    // A newer version of the game may have written fields that this one does not know.
    JsonReader(JsonReader::Unknown::Ignore).Read(content, {type, value.object.get()});
    return value;
}

// JSON has no form for them, and one box that the physics lost must not make the whole database unreadable.
void ZeroNonFiniteNumbers(Json& json) {
    if (json.IsArray()) {
        std::ranges::for_each(json.AsArray(), ZeroNonFiniteNumbers);
    } else if (json.IsObject()) {
        for (auto& member : json.AsObject())
            ZeroNonFiniteNumbers(member.second);
    } else if (json.IsNumber() && !std::isfinite(json.AsDouble())) {
        // NaN and both infinities end up here and are written as 0.
        json = 0;
    }
}

// The mirror of ReadValue: an int of 3 becomes {"int": 3}.
Json WriteValue(const base::SharedInstance& value) {
    Json content = base::WriteJson(base::Instance{value.type, value.object.get()});
    ZeroNonFiniteNumbers(content);
    Json json;
    json.Set(value.type->name, std::move(content));
    return json;
}

// Calls itself once for each level, tables, entries and then values, until the item is a value.
// Indexing the map creates the item before its content is read, so empty tables and entries
// survive a round trip.
template <class Item>
void Read(const Json& json, base::OrderedMap<std::string, Item>& map) {
    for (const auto& member : json.AsObject()) {
        JsonReader::Within(member.first, [&] {
            if constexpr (std::is_same_v<Item, base::SharedInstance>)
                map[member.first] = ReadValue(member.second);
            else
                Read(member.second, map[member.first]);
        });
    }
}

template <class Item>
Json Write(const base::OrderedMap<std::string, Item>& map) {
    Json json = Json::Object();
    for (const auto& [name, item] : map) {
        if constexpr (std::is_same_v<Item, base::SharedInstance>)
            json.Set(name, WriteValue(item));
        else
            json.Set(name, Write(item));
    }
    return json;
}

} // namespace

void RecordDatabase::RegisterValueTypes() {
    base::RegisterType<int>("int");
    base::RegisterType<float>("float");
    base::RegisterType<bool>("bool");
    base::RegisterType<std::string>("text");
    base::RegisterType<std::vector<int>>("ints");
    base::RegisterType<base::OrderedMap<std::string, std::string>>("texts");
    base::RegisterType<base::Vec3>("vector");
    base::RegisterType<base::Quat>("rotation");
}

const RecordDatabase::Values* RecordDatabase::FindEntry(std::string_view table, std::string_view entry) const {
    const Entries* entries = tables.Find(table);
    return entries ? entries->Find(entry) : nullptr;
}

const base::SharedInstance* RecordDatabase::FindValue(const Key& key) const {
    const Values* values = FindEntry(key.table, key.entry);
    return values ? values->Find(key.name) : nullptr;
}

// Types are compared by address, so a value counts only for the very type it was stored with.
std::shared_ptr<void> RecordDatabase::Find(const Key& key, const base::Type& type) const {
    const base::SharedInstance* value = FindValue(key);
    return value && value->type == &type ? value->object : nullptr;
}

// Fills a gap only in an entry that exists. If the name holds a float and an int is asked for, Has
// is true, nothing is added and the result is null.
std::shared_ptr<void> RecordDatabase::Get(const Key& key, const base::Type& type) {
    if (type.create && FindEntry(key.table, key.entry) && !Has(key)) {
        base::LogWarning("{}/{} has no value \"{}\"; it starts from its default.", key.table, key.entry, key.name);
        Add(key, {&type, type.create()});
    }
    return Find(key, type);
}

// The check comes first because indexing would create a missing table or entry. Whoever holds the
// old object keeps it, but it is no longer the stored one.
bool RecordDatabase::Set(const Key& key, base::SharedInstance value) {
    if (!Find(key, *value.type))
        return false;
    tables[key.table][key.entry][key.name] = std::move(value);
    return true;
}

void RecordDatabase::Add(const Key& key, base::SharedInstance value) {
    if (Find(key, *value.type))
        throw base::InvalidOperationError(
            fmt::format("{}/{} has a value \"{}\" already.", key.table, key.entry, key.name));
    tables[key.table][key.entry][key.name] = std::move(value);
}

// Indexing creates what is missing, so without the check a removal could leave an empty table and
// entry behind.
void RecordDatabase::Remove(const Key& key) {
    if (Has(key))
        tables[key.table][key.entry].Remove(key.name);
}

void RecordDatabase::RemoveEntry(std::string_view table, std::string_view entry) {
    if (Entries* entries = tables.Find(table))
        entries->Remove(entry);
}

std::string RecordDatabase::Export() const {
    return Write(tables).Dump();
}

void RecordDatabase::Import(std::string_view json) {
    // Reads into a map of its own, so that an exception halfway leaves the present tables
    // untouched.
    decltype(tables) read;
    Read(Json::Parse(json), read);
    tables = std::move(read);
}

} // namespace engine
