#include "sdk/core/json/JsonDeserializer.h"

#include "sdk/core/Exceptions.h"
#include "sdk/core/json/JsonScalars.h"
#include "sdk/core/json/JsonSerializer.h"
#include "sdk/core/json/JsonUtility.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/types/Array.h"
#include "sdk/core/types/ReflectionUtility.h"

#include <set>

namespace Halvern::inline Serialization {
namespace {

using base::Instance;

/// An array's size is the product of its first rows' lengths, so a short text can claim any size.
constexpr std::size_t LargestArray = 1 << 20;

[[noreturn]] void FailCast(std::string_view from, const Type& to) {
    throw base::InvalidCastError(fmt::format("Cannot convert {} to type '{}'.", from, to.name));
}

const Type* MarkedType(const PropertyTree& tree) {
    const PropertyPtr marker = tree.GetProperty(JsonSerializer::EncodedTypeKey);
    return marker ? ReflectionUtility::GetTypeIncludingFormerNames(marker->Value()) : nullptr;
}

/// Servers write markers too, so one may only choose among the classes that the reader asked for.
const Type& CheckedType(const Type& requested, const PropertyTree& tree) {
    const Type* marked = MarkedType(tree);
    if (marked && !marked->Is(requested))
        FailCast("type '" + marked->name + "'", requested);
    return marked ? *marked : requested;
}

void Clear(Instance value) {
    if (value.type->clear)
        value.type->clear(value.address);
}

Instance Add(Instance container, const std::string& key = {}) {
    return {&container.type->element(), container.type->add(container.address, key)};
}

std::size_t CountOf(const PropertyTree& tree) {
    return tree.Properties().size() + tree.PropertyTrees().size();
}

/// Arrays of arrays in the text are dimensions, unless the elements are lists themselves.
std::vector<std::size_t> LengthsOf(const PropertyTree& tree, const Type& element) {
    std::vector<std::size_t> lengths{CountOf(tree)};
    if (ReflectionUtility::IsListOrArray(element))
        return lengths;
    for (const PropertyTree* row = &tree; row->PropertyTrees().size() > 0;) {
        row = row->PropertyTrees().begin()->second.get();
        if (!row->HasSequentialLayout())
            break;
        lengths.push_back(CountOf(*row));
    }
    return lengths;
}

std::string PathOf(std::size_t position, const std::vector<std::size_t>& lengths) {
    std::vector<std::size_t> indices(lengths.size());
    for (std::size_t d = lengths.size(); d-- > 0; position /= lengths[d])
        indices[d] = position % lengths[d];
    return fmt::format("{}", fmt::join(indices, "/"));
}

} // namespace

AnyObject JsonDeserializer::DeserializeFromPropertyTree(const Type* type, const PropertyTreePtr& tree) const {
    if (!tree) {
        Exceptions::Throw(base::ArgumentError("Property tree cannot be null"));
        return {};
    }
    if (!type && !(type = MarkedType(*tree))) {
        Exceptions::Throw(base::ArgumentError("Type cannot be null when deserializing object"));
        return {};
    }
    if (type->id == typeid(PropertyTree))
        return {{type, tree}};
    if (type->id == typeid(AnyObject))
        return ReadPlain(tree);

    AnyObject object = ReflectionUtility::CreateInstance(&CheckedType(*type, *tree));
    Fill(tree, object.View());
    return object;
}

AnyObject JsonDeserializer::DeserializeFromContainer(const Type*, const std::shared_ptr<Data::Container>&) {
    throw base::NotSupportedError("This operation is no longer supported, due to Container being removed");
}

AnyObject JsonDeserializer::ReadPlain(const PropertyTreePtr& tree) const {
    if (const Type* marked = MarkedType(*tree); marked && JsonUtility::WantsTypeMarker(*marked, nullptr))
        return DeserializeFromPropertyTree(marked, tree);
    AnyObject object = tree->HasSequentialLayout() ? AnyObject::Of(Array<AnyObject>())
                                                   : AnyObject::Of(OrderedMap<std::string, AnyObject>());
    Fill(tree, object.View());
    return object;
}

void JsonDeserializer::Read(const PropertyTreePtr& tree, Instance target) const {
    const Type& type = *target.type;
    if (type.id == typeid(AnyObject)) {
        *static_cast<AnyObject*>(target.address) = ReadPlain(tree);
    } else if (type.kind == Type::Kind::Shared) {
        type.share(target.address, DeserializeFromPropertyTree(&type.element(), tree).As(type.element()));
    } else if (type.kind == Type::Kind::Optional) {
        Read(tree, Add(target));
    } else if (type.id == typeid(std::string)) {
        FailCast("an object", type);
    } else {
        CheckedType(type, *tree);
        Clear(target);
        Fill(tree, target);
    }
}

void JsonDeserializer::Fill(const PropertyTreePtr& tree, Instance target) const {
    if (auto* custom = Cast<ICustomJsonSerialization>(target))
        return custom->Deserialize(tree);
    if (ReflectionUtility::IsArray(*target.type))
        return FillArray(*tree, target);
    if (ReflectionUtility::IsListOrArray(*target.type))
        return FillList(*tree, target);
    if (ReflectionUtility::IsDictionary(*target.type))
        return FillDictionary(*tree, target);
    FillFields(*tree, target);
    if (auto* callback = Cast<IDeserializationCallback>(target))
        callback->OnDeserialization();
}

void JsonDeserializer::FillFields(const PropertyTree& tree, Instance target) const {
    for (const auto& [key, property] : tree.Properties()) {
        const auto [field, value] = JsonUtility::FindField(target, key, true);
        if (field && nullTreatment == StringNullTreatment::Default && property->Value() == "null")
            Clear(value);
        else if (field)
            ReadScalar(property->Value(), value, field->name, JsonProperty::TypeOf(*property));
    }
    for (const auto& [key, child] : tree.PropertyTrees()) {
        const auto [field, value] = JsonUtility::FindField(target, key, true);
        if (!field)
            continue;
        // The writer marks the objects of such a field, whatever their class.
        const bool trustsMarker =
            value.type->id == typeid(AnyObject) && JsonUtility::WantsTypeMarker(*value.type, field);
        if (const Type* marked = trustsMarker ? MarkedType(*child) : nullptr)
            *static_cast<AnyObject*>(value.address) = DeserializeFromPropertyTree(marked, child);
        else
            Read(child, value);
    }
}

void JsonDeserializer::FillList(const PropertyTree& tree, Instance target) const {
    int index = 0;
    for (const auto& [key, property] : tree.Properties())
        ReadScalar(property->Value(), Add(target), fmt::format("array[{}]", index++), JsonProperty::TypeOf(*property));
    for (const auto& [key, child] : tree.PropertyTrees())
        Read(child, Add(target));
}

void JsonDeserializer::FillArray(const PropertyTree& tree, Instance target) const {
    const std::vector<std::size_t> lengths = LengthsOf(tree, ReflectionUtility::GetArrayTypeElementType(*target.type));
    std::size_t count = 1;
    for (const std::size_t length : lengths) {
        if ((count *= length) > LargestArray)
            throw base::FormatError("The array is too large.");
    }
    target.type->attributes.Find<ArrayShape>()->lengths(target.address) = lengths;

    for (std::size_t position = 0; position < count; ++position) {
        const std::string path = PathOf(position, lengths);
        const Instance element = Add(target);
        if (const PropertyPtr property = tree.GetProperty(path))
            ReadScalar(property->Value(), element, "", JsonProperty::TypeOf(*property));
        else if (tree.ContainsPropertyTreeKey(path))
            Read(tree.GetPropertyTree(path), element);
    }
}

void JsonDeserializer::FillDictionary(const PropertyTree& tree, Instance target) const {
    std::set<std::string> keys;
    const auto addEntry = [&](const std::string& memberName) {
        const std::string key = DictionaryKey(*target.type, memberName);
        if (!keys.insert(key).second)
            throw base::ArgumentError("An item with the same key has already been added. Key: " + key);
        return Add(target, key);
    };
    for (const auto& [name, property] : tree.Properties())
        ReadScalar(property->Value(), addEntry(name), "value", JsonProperty::TypeOf(*property));
    for (const auto& [name, child] : tree.PropertyTrees())
        Read(child, addEntry(name));
}

std::string JsonDeserializer::DictionaryKey(const Type& dictionary, const std::string& memberName) {
    const Type& type = dictionary.key();
    if (type.id == typeid(std::string))
        return memberName;
    std::uint64_t storage = 0; // Any other key is a whole number, a boolean or an enumerator.
    ReadScalar(memberName, {&type, &storage}, "key");
    const base::Json key = type.write(&storage);
    return std::to_string(key.IsBool() ? key.AsBool() : key.AsInteger());
}

bool JsonDeserializer::TryParseValueType(const std::string& text, Instance target, JsonObjectType jsonObjectType) {
    const Type& type = *target.type;
    if (JsonScalars::IsScalar(type))
        return JsonScalars::Parse(text, target);
    if (type.kind == Type::Kind::Optional && JsonScalars::IsScalar(type.element()))
        return JsonScalars::Parse(text, Add(target));

    if (jsonObjectType == JsonObjectType::Null || jsonObjectType == JsonObjectType::Object ||
        jsonObjectType == JsonObjectType::Array)
        Clear(target);
    else if (type.id == typeid(AnyObject))
        *static_cast<AnyObject*>(target.address) = AnyObject::Of(text);
    else
        FailCast("'" + text + "'", ReflectionUtility::Underlying(type));
    return true;
}

void JsonDeserializer::ReadScalar(const std::string& text, Instance target, std::string_view name,
                                  JsonObjectType jsonObjectType) {
    if (TryParseValueType(text, target, jsonObjectType))
        return;
    Log::ErrorFormat("Can't parse and match type for field: {0} with value '{1}'", name, text);
    if (const Type& type = ReflectionUtility::Underlying(*target.type); type.kind == Type::Kind::Enum)
        FailCast("'" + text + "'", type);
}

} // namespace Halvern::inline Serialization
