/*
 * Moves values between JSON and objects that a Type describes at run time. Read chooses by the
 * type's kind, and fields and items come back to it one level down, while Within adds each step to
 * the place that an error names. WriteJson walks the same kinds the other way. Both sides share
 * the "type" member: writing adds it where a held object's type differs from the declared one, and
 * ReadNew uses it to create that type again.
 */
#include "base/types/JsonReader.h"

#include <fmt/format.h>

namespace base {
namespace {

constexpr std::string_view TypeMember = "type";

// Keeps place and reason apart so that each outer level can put its own step in front and build
// the message anew. Callers can still catch it as a FormatError.
struct PlacedError : FormatError {
    PlacedError(const std::string& place, const std::string& reason)
        : FormatError(place + ": " + reason), place(place), reason(reason) {}

    std::string place;
    std::string reason;
};

// A base's fields come before the type's own, as they lie in the object. Reading goes by name, so this order is
// only what the text shows.
void WriteFields(const Type& type, void* object, Json& json) {
    // The cast gives the address of the parent's part of the object, which the parent's fields are
    // located from.
    for (const Type::Parent& parent : type.parents)
        WriteFields(*parent.type, parent.cast(object), json);
    for (const Field& field : type.fields)
        json.Set(field.name, WriteJson(Instance{&field.type(), field.locate(object, field.member)}));
}

// Adds to the object it is given, so a "type" member already there stays ahead of the fields.
Json WriteFields(Instance value, Json json) {
    WriteFields(*value.type, value.address, json);
    return json;
}

// A value without an enumerator is written as its number, which ReadEnum accepts as well. If two
// names share a value, the first is written.
Json WriteEnum(Instance value) {
    Json number = value.type->write(value.address);
    for (const auto& [name, each] : value.type->enumerators) {
        if (each == number.AsInteger())
            return name;
    }
    return number;
}

} // namespace

// For a bad price in the third item, the place grows from "price" to "[2].price" to
// "items[2].price"; an index joins without a dot. The PlacedError handler must come first, or the
// FormatError one would take it and lose the place within.
void JsonReader::Within(std::string_view step, const std::function<void()>& read) {
    try {
        read();
    } catch (const PlacedError& inner) {
        throw PlacedError(fmt::format("{}{}{}", step, inner.place.starts_with('[') ? "" : ".", inner.place),
                          inner.reason);
    } catch (const FormatError& error) {
        throw PlacedError(std::string(step), error.what());
    }
}

// The target changes as reading goes on, so after an error it keeps what was read up to then.
void JsonReader::Read(const Json& json, Instance target) {
    const Type& type = *target.type;
    switch (type.kind) {
    case Type::Kind::Scalar:
        return type.read(target.address, json, *this);
    case Type::Kind::Enum:
        return ReadEnum(json, target);
    case Type::Kind::Class:
        return ReadFields(json, target);
    case Type::Kind::Handle:
        return json.IsNull() ? void(type.refer(target.address, nullptr)) : ReadHandle(json, target);
    default:
        // Clearing before the null test makes null mean empty, and keeps old items from mixing
        // with the new ones.
        type.clear(target.address);
        if (!json.IsNull())
            ReadItems(json, target);
    }
}

void JsonReader::ReadEnum(const Json& json, Instance target) {
    if (!json.IsText())
        return target.type->read(target.address, json, *this);
    const std::int64_t* number = target.type->enumerators.Find(json.AsText());
    if (!number)
        throw FormatError(fmt::format("\"{}\" is not a {}", json.AsText(), target.type->name));
    target.type->read(target.address, *number, *this);
}

// Goes through the document's members, not the type's fields, so a field that the document leaves
// out keeps its value. The "type" member passes even under Unknown::Fail, because ReadNew hands
// over the whole object with it.
void JsonReader::ReadFields(const Json& json, Instance target) {
    for (const auto& member : json.AsObject()) {
        if (const Instance field = target.type->FindField(target.address, member.first))
            Within(member.first, [&] { Read(member.second, field); });
        else if (unknown == Unknown::Fail && member.first != TypeMember)
            throw FormatError(fmt::format("{} has no field \"{}\"", target.type->name, member.first));
    }
}

void JsonReader::ReadItems(const Json& json, Instance target) {
    const Type& type = *target.type;
    const Type& element = type.element();
    if (type.kind == Type::Kind::Shared) {
        // A text stands for an object found by name, and anything else describes a new one.
        type.share(target.address, json.IsText() ? FindShared(json.AsText(), element) : ReadNew(json, element));
    } else if (type.kind == Type::Kind::Optional) {
        // Here and below, add makes the element first and gives its address, and Read then fills
        // it in place.
        Read(json, {&element, type.add(target.address, {})});
    } else if (type.kind == Type::Kind::Map) {
        for (const auto& member : json.AsObject())
            Within(member.first, [&] { Read(member.second, {&element, type.add(target.address, member.first)}); });
    } else {
        int index = 0;
        for (const Json& item : json.AsArray())
            Within(fmt::format("[{}]", index++), [&] { Read(item, {&element, type.add(target.address, {})}); });
    }
}

std::shared_ptr<void> JsonReader::ReadNew(const Json& json, const Type& expected) {
    const Json* named = json.Find(TypeMember);
    const Type* type = named ? FindType(named->AsText()) : &expected;
    // The named type must be known, be the expected type or derive from it, and be one that can be
    // created. Without this the address conversion below would have no valid target.
    if (!type || !type->Is(expected) || !type->create)
        throw FormatError(fmt::format("cannot make a {} of type {}", expected.name, json[TypeMember].Dump()));
    const std::shared_ptr<void> object = type->create();
    const Instance instance{type, object.get()};
    Read(json, instance);
    // Shares ownership of the whole object but points at its part of the expected type, whose
    // address may differ from the object's own.
    return {object, instance.As(expected).address};
}

// Read comes here only for a value that is not null, so an empty handle can still be read.
void JsonReader::ReadHandle(const Json&, Instance) {
    throw FormatError("this document cannot refer to scene objects");
}

std::shared_ptr<void> JsonReader::FindShared(const std::string&, const Type&) {
    throw FormatError("expected an object");
}

Json WriteJson(Instance value) {
    const Type& type = *value.type;
    Json json;
    switch (type.kind) {
    case Type::Kind::Scalar:
    case Type::Kind::Handle:
        return type.write ? type.write(value.address) : json;
    case Type::Kind::Enum:
        return WriteEnum(value);
    case Type::Kind::Class:
        return WriteFields(value, Json::Object());
    case Type::Kind::List:
        json = Json::Array();
        type.forEach(value.address,
                     [&](std::string_view, Instance item) { json.AsArray().push_back(WriteJson(item)); });
        return json;
    case Type::Kind::Map:
        json = Json::Object();
        type.forEach(value.address, [&](std::string_view key, Instance item) { json.Set(key, WriteJson(item)); });
        return json;
    default:
        // Covers pointers and optionals. With nothing held the callback does not run, and the Json
        // stays as it was constructed.
        type.forEach(value.address, [&](std::string_view, Instance item) {
            // Without the name, ReadNew would create the declared type and the derived fields
            // would have nowhere to go.
            const bool derived = item.type != &type.element();
            json =
                derived ? WriteFields(item, Json::Object{{std::string(TypeMember), item.type->name}}) : WriteJson(item);
        });
        return json;
    }
}

} // namespace base
