#pragma once

#include "sdk/core/types/AnyObject.h"

#include <map>

namespace Halvern::inline Utility {

/// Narrows or widens ReflectionUtility::GetInheritingTypes.
struct TypeFilter {
    bool includeAbstract = false;
    bool includeInterfaces = false; ///< Interfaces count as abstract, so finding them takes both.
    bool includeBaseType = false;
    std::string module; ///< Empty for all.
    std::vector<const Type*> excludingDerivingFrom;
};

/// Finds and creates types by name and by base, over the one type registry. Results are in registration order.
///
/// A full name is dotted; a qualified name adds ", Module". An instance of a template is "Name`1[[qualified name]]" and
/// an array "Name[]". Only the instances and arrays that a module registered can be found.
class ReflectionUtility {
public:
    static std::vector<const Type*> GetAllTypes() { return base::RegisteredTypes(); }
    /// By full or qualified name, or null.
    static const Type* GetType(std::string_view name);
    /// The same, but any name in it may be a former one.
    static const Type* GetTypeIncludingFormerNames(std::string_view name);
    static void AddFormerTypeName(std::string_view currentTypeName, const std::string& previousName);
    static void AddFormerTypeName(const Type& type, const std::string& previousName);
    /// From former names to current qualified names. Throws ArgumentError when two types claim one.
    static const std::map<std::string, std::string>& FormerTypeNamesMap();

    /// Without the version, culture and key token that older documents carry.
    static std::string StripAssemblyFullyQualifiedTypeName(std::string_view name);
    static std::string QualifiedName(const Type& type);
    /// The registered name, or else the compiler's.
    static std::string NameOf(const std::type_info& info);
    static std::string GenericName(const Type& definition, const std::vector<const Type*>& arguments);
    /// The registered instance of a template, or null.
    static const Type* MakeGenericType(const Type& definition, const std::vector<const Type*>& arguments);

    /// The base may be the definition of a class template.
    static bool InheritsOrImplements(const Type& type, const Type& baseType);
    static std::vector<const Type*> GetInheritingTypes(const Type& baseType, const TypeFilter& filter = {});
    template <class T>
    static std::vector<const Type*> GetInheritingTypes(const TypeFilter& filter = {}) {
        return GetInheritingTypes(base::TypeOf<T>(), filter);
    }

    /// None for no type. Throws InvalidOperationError for one without a default constructor.
    static AnyObject CreateInstance(const Type* type);
    static AnyObject CreateInstance(std::string_view name) { return CreateInstance(GetTypeIncludingFormerNames(name)); }
    /// Null, and nothing is created, unless the name is that of a T.
    template <class T>
    static std::shared_ptr<T> CreateInstance(std::string_view name) {
        const Type* type = GetTypeIncludingFormerNames(name);
        return type && type->Is(base::TypeOf<T>()) ? CreateInstance(type).As<T>() : nullptr;
    }
    /// One object of every concrete class that is a T.
    template <class T>
    static std::vector<std::shared_ptr<T>> CreateAll() {
        std::vector<std::shared_ptr<T>> objects;
        for (const Type* type : GetInheritingTypes<T>())
            objects.push_back(CreateInstance(type).As<T>());
        return objects;
    }

    static bool IsInterface(const Type& type);
    static bool IsAbstract(const Type& type) { return type.isAbstract || IsInterface(type); }
    static bool IsListOrArray(const Type& type) { return type.kind == Type::Kind::List; }
    static bool IsArray(const Type& type);
    static bool IsDictionary(const Type& type) { return type.kind == Type::Kind::Map; }
    /// A class that derives from a list, seen as that list; empty for any other value. Its elements are what it
    /// enumerates, beside its own fields.
    static base::Instance AsEnumerable(base::Instance value);
    /// Throws ArgumentError for a type that is neither list nor array.
    static const Type& GetArrayTypeElementType(const Type& type);
    /// What an optional or shared_ptr holds; any other type is its own.
    static const Type& Underlying(const Type& type);
    /// The object behind an optional, shared_ptr or AnyObject, as its most derived class; empty for none.
    static base::Instance Underlying(base::Instance value);
    /// The type's own, then those of its bases.
    static std::vector<const base::Field*> GetAllFieldsForType(const Type& type);

    /// The type itself, then its bases and interfaces, depth first.
    static std::vector<const Type*> Ancestry(const Type& type);
    /// The attribute of the type or of its nearest ancestor that has one.
    template <class Attribute>
    static const Attribute* FindInherited(const Type& type) {
        for (const Type* each : Ancestry(type)) {
            if (const Attribute* found = each->attributes.Find<Attribute>())
                return found;
        }
        return nullptr;
    }
};

} // namespace Halvern::inline Utility
