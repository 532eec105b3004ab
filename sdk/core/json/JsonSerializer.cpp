#include "sdk/core/json/JsonSerializer.h"

#include "sdk/core/json/JsonParser.h"
#include "sdk/core/json/JsonScalars.h"
#include "sdk/core/json/JsonUtility.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/types/Array.h"
#include "sdk/core/types/ReflectionUtility.h"

namespace Halvern::inline Serialization {

std::string JsonSerializer::Serialize(base::Instance value, std::string_view key,
                                      std::vector<std::type_index> ignoredAttributes) {
    JsonSerializer writer;
    writer.dataProvider = Cast<IGenericDataProvider>(ReflectionUtility::Underlying(value));
    writer.ignoredAttributes = std::move(ignoredAttributes);
    writer.WriteValue(key, value, {});
    return std::move(writer.out);
}

JsonSerializer::Place JsonSerializer::Place::Below(std::string_view step) const {
    return {path.empty() ? std::string(step) : fmt::format("{}/{}", path, step)};
}

void JsonSerializer::WriteKey(std::string_view key) {
    if (!key.empty())
        out += JsonUtility::Quote(key) + ':';
}

void JsonSerializer::WriteSeparator() {
    if (!out.ends_with('{') && !out.ends_with('['))
        out += ',';
}

void JsonSerializer::WriteValue(std::string_view key, base::Instance held, const Place& place) {
    const base::Instance value = ReflectionUtility::Underlying(held);
    const bool isGenericField = place.field && place.field->attributes.Find<GenericObjectAttribute>();
    if (isGenericField || (!value && dataProvider && place.field))
        return WriteGeneric(key, ReflectionUtility::Underlying(*held.type), place);

    WriteKey(key);
    if (!value) {
        out += "null";
    } else if (JsonScalars::IsScalar(*value.type)) {
        WriteScalar(value, place.field);
    } else if (const auto* tree = Cast<PropertyTree>(value)) {
        out += JsonParser::GetJsonFromPropertyTree(*tree);
    } else if (const auto* custom = Cast<ICustomJsonSerialization>(value)) {
        out += JsonParser::GetJsonFromPropertyTree(*custom->Serialize());
    } else if (ReflectionUtility::IsDictionary(*value.type)) {
        WriteDictionary(value, place.InsideField());
    } else if (ReflectionUtility::IsArray(*value.type)) {
        WriteArray(value, {place.path});
    } else if (ReflectionUtility::IsListOrArray(*value.type)) {
        WriteList(value, place.InsideField());
    } else if (const base::Instance items = ReflectionUtility::AsEnumerable(value);
               items && !value.type->attributes.Find<SerializeToJsonDirectly>()) {
        WriteList(items, place.InsideField());
    } else if (value.type->kind == Type::Kind::Class) {
        WriteClass(value, place);
    } else {
        Log::ErrorFormat("Unable to parse object {0} of type {1} with key {2}", value.type->ShortName(),
                         value.type->name, key);
        out += "null";
    }
}

void JsonSerializer::WriteScalar(base::Instance value, const base::Field* field) {
    const bool asString = (field && field->attributes.Find<SerializeToJsonAsString>()) ||
                          value.type->attributes.Find<SerializeToJsonAsString>();
    if (!asString && value.type->kind == Type::Kind::Enum)
        out += value.type->write(value.address).Dump();
    else if (!asString && JsonScalars::IsBare(*value.type))
        out += JsonScalars::ToText(value);
    else
        out += JsonUtility::Quote(JsonScalars::ToText(value));
}

void JsonSerializer::WriteClass(base::Instance value, const Place& place) {
    out += '{';
    if (JsonUtility::WantsTypeMarker(*value.type, place.field)) {
        WriteKey(EncodedTypeKey);
        out += JsonUtility::Quote(ReflectionUtility::QualifiedName(*value.type));
    }
    const std::string path = place.InsideField().path;
    value.type->ForEachField(value.address, [&](const base::Field& field, base::Instance member) {
        if (!JsonUtility::IsSerializable(field, ignoredAttributes))
            return;
        if (!dataProvider && field.attributes.Find<GenericObjectAttribute>())
            return Log::ErrorFormat("Could not serialize generic data of the {0}",
                                    ReflectionUtility::Underlying(field.type()).name);
        WriteSeparator();
        WriteValue(JsonUtility::MemberName(field), member, {path, &field});
    });
    out += '}';
}

void JsonSerializer::WriteList(base::Instance value, const Place& place) {
    out += '[';
    int index = 0;
    value.type->forEach(value.address, [&](std::string_view, base::Instance item) {
        WriteSeparator();
        WriteValue({}, item, place.Below(std::to_string(index++)));
    });
    out += ']';
}

void JsonSerializer::WriteArray(base::Instance value, const Place& place) {
    const std::vector<std::size_t>& lengths = value.type->attributes.Find<ArrayShape>()->lengths(value.address);
    // How many inner rows begin at an element, which is also how many end before it.
    const auto rowsAt = [&](std::size_t index) {
        std::size_t rows = 0;
        for (std::size_t stride = 1; rows + 1 < lengths.size(); ++rows) {
            stride *= lengths[lengths.size() - 1 - rows];
            if (stride == 0 || index % stride != 0)
                break;
        }
        return rows;
    };

    out += '[';
    std::size_t index = 0;
    value.type->forEach(value.address, [&](std::string_view, base::Instance item) {
        WriteSeparator();
        out.append(rowsAt(index), '[');
        WriteValue({}, item, place);
        out.append(rowsAt(++index), ']');
    });
    out += ']';
}

void JsonSerializer::WriteDictionary(base::Instance value, const Place& place) {
    const Type& keyType = value.type->key();
    out += '{';
    value.type->forEach(value.address, [&](std::string_view stored, base::Instance item) {
        std::string key(stored);
        if (keyType.kind == Type::Kind::Enum)
            key = JsonScalars::EnumName(keyType, std::stoll(key));
        else if (keyType.id == typeid(bool))
            key = key == "0" ? "false" : "true";
        WriteSeparator();
        out += JsonUtility::Quote(key) + ':';
        WriteValue({}, item, place);
    });
    out += '}';
}

} // namespace Halvern::inline Serialization
