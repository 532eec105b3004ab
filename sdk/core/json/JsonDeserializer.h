#pragma once

#include "sdk/core/json/JsonProperty.h"
#include "sdk/core/types/AnyObject.h"

namespace Halvern::Data {
class Container;
}

namespace Halvern::inline Serialization {

/// What a field gets for the text null, with or without quotes.
enum class StringNullTreatment { Default, NullToString };

/// Fills described values from a tree. Members without a field are ignored, fields without a member keep what the
/// constructor gave them, and a scalar that does not convert is logged and becomes zero. A wrong enumerator name, or a
/// scalar where an object belongs, throws InvalidCastError. Where a field cannot be none it gets its type's default.
class JsonDeserializer {
public:
    explicit JsonDeserializer(StringNullTreatment nullTreatment = StringNullTreatment::Default)
        : nullTreatment(nullTreatment) {}

    /// A new object of the type, or of the derived class that the tree's type marker names.
    AnyObject DeserializeFromPropertyTree(const Type* type, const PropertyTreePtr& tree) const;
    /// Replaces the value.
    void Read(const PropertyTreePtr& tree, base::Instance target) const;
    /// Throws NotSupportedError: Json::DeserializeFromContainer takes a container that is a tree.
    [[noreturn]] static AnyObject DeserializeFromContainer(const Type* type,
                                                           const std::shared_ptr<Data::Container>& container);

    /// False when the text does not convert.
    static bool TryParseValueType(const std::string& text, base::Instance target,
                                  JsonObjectType jsonObjectType = JsonObjectType::String);
    /// The same, but a failure is logged under that name.
    static void ReadScalar(const std::string& text, base::Instance target, std::string_view name,
                           JsonObjectType jsonObjectType = JsonObjectType::String);
    /// The member name as the dictionary's `add` expects it.
    static std::string DictionaryKey(const Type& dictionary, const std::string& memberName);

private:
    AnyObject ReadPlain(const PropertyTreePtr& tree) const;
    void Fill(const PropertyTreePtr& tree, base::Instance target) const;
    void FillFields(const PropertyTree& tree, base::Instance target) const;
    void FillList(const PropertyTree& tree, base::Instance target) const;
    void FillArray(const PropertyTree& tree, base::Instance target) const;
    void FillDictionary(const PropertyTree& tree, base::Instance target) const;

    StringNullTreatment nullTreatment;
};

} // namespace Halvern::inline Serialization
