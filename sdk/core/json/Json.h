#pragma once

#include "sdk/core/json/JsonDeserializer.h"
#include "sdk/core/json/JsonParser.h"
#include "sdk/core/json/JsonSerializer.h"
#include "sdk/core/json/JsonUtility.h"

namespace Halvern::inline Serialization {

/// The SDK's JSON library, for any described value. Any thread may use it. JsonAttributes.h has the field markers.
///
/// A field is none only when it is a std::optional, a shared_ptr or an AnyObject. A shared_ptr may hold a derived
/// class.
class Json {
public:
    template <class T>
    static std::string SerializeToString(const T& value, bool prettyPrint = false) {
        const std::string json = JsonSerializer::Serialize({&base::TypeOf<T>(), const_cast<T*>(&value)});
        return prettyPrint ? JsonUtility::PrettyPrintJson(json) : json;
    }
    template <class T>
    static PropertyTreePtr SerializeToPropertyTree(const T& value) {
        return GetPropertyTreeFromJson(SerializeToString(value));
    }
    template <class T>
    static PropertyTreePtr SerializeToContainer(const T& value) {
        return SerializeToPropertyTree(value);
    }

    /// T is a record, list or map, or a shared_ptr for a class that may be a derived one. Throws base::Error.
    template <class T>
    static T DeserializeFromString(std::string_view input, StringNullTreatment nulls = StringNullTreatment::Default) {
        return DeserializeFromPropertyTree<T>(GetPropertyTreeFromJson(input), nulls);
    }
    template <class T>
    static T DeserializeFromPropertyTree(const PropertyTreePtr& tree,
                                         StringNullTreatment nulls = StringNullTreatment::Default) {
        T value{};
        if (tree)
            JsonDeserializer(nulls).Read(tree, {&base::TypeOf<T>(), &value});
        else
            DeserializeFromPropertyTree(&base::TypeOf<T>(), tree);
        return value;
    }

    /// Without a type, the document's marker names it.
    static AnyObject DeserializeFromString(const Type* type, std::string_view input,
                                           StringNullTreatment nulls = StringNullTreatment::Default) {
        return JsonDeserializer(nulls).DeserializeFromPropertyTree(type, GetPropertyTreeFromJson(input));
    }
    static AnyObject DeserializeFromPropertyTree(const Type* type, const PropertyTreePtr& tree) {
        return JsonDeserializer().DeserializeFromPropertyTree(type, tree);
    }
    /// A container that is not a tree counts as none.
    static AnyObject DeserializeFromContainer(const Type* type, const std::shared_ptr<Data::Container>& container) {
        return DeserializeFromPropertyTree(type, std::dynamic_pointer_cast<PropertyTree>(container));
    }
    template <class T>
    static T DeserializeFromContainer(const std::shared_ptr<Data::Container>& container) {
        return DeserializeFromPropertyTree<T>(std::dynamic_pointer_cast<PropertyTree>(container));
    }

    static PropertyTreePtr GetPropertyTreeFromJson(std::string_view input) {
        return JsonParser::ParseJsonToPropertyTree(input);
    }
    static std::string GetJsonFromPropertyTree(const PropertyTree& tree, bool prettyPrint = false) {
        const std::string json = JsonParser::GetJsonFromPropertyTree(tree);
        return prettyPrint ? JsonUtility::PrettyPrintJson(json) : json;
    }

    static std::string GetJsonFromContainer(const std::shared_ptr<Data::Container>& container) {
        return JsonParser::GetJsonFromContainer(container);
    }
    /// Throws NotSupportedError.
    [[noreturn]] static PropertyTreePtr GetContainerFromJson(std::string_view input) {
        JsonParser::ParseJsonToContainer(input);
    }

    static std::string Escape(std::string_view text) { return JsonUtility::Escape(text); }
    /// Does not escape.
    static std::string Enquote(const std::string& text) { return '"' + text + '"'; }
};

} // namespace Halvern::inline Serialization
