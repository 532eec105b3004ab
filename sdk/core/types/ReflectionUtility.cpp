#include "sdk/core/types/ReflectionUtility.h"

#include "sdk/core/types/Array.h"
#include "sdk/core/types/TypeAttributes.h"

namespace Halvern::inline Utility {

bool ReflectionUtility::InheritsOrImplements(const Type& type, const Type& baseType) {
    if (type.Is(baseType))
        return true;
    return !IsInterface(baseType) && std::ranges::any_of(Ancestry(type), [&](const Type* each) {
        const auto* generic = each->attributes.Find<GenericAttribute>();
        return generic && generic->definition == &baseType;
    });
}

std::vector<const Type*> ReflectionUtility::GetInheritingTypes(const Type& baseType, const TypeFilter& filter) {
    const auto isWanted = [&](const Type& type) {
        const auto* module = type.attributes.Find<ModuleAttribute>();
        return InheritsOrImplements(type, baseType) && (filter.includeAbstract || !IsAbstract(type)) &&
               (filter.includeInterfaces || !IsInterface(type)) && (filter.includeBaseType || &type != &baseType) &&
               (filter.module.empty() || (module && module->name == filter.module)) &&
               std::ranges::none_of(filter.excludingDerivingFrom,
                                    [&](const Type* excluded) { return InheritsOrImplements(type, *excluded); });
    };
    std::vector<const Type*> types = GetAllTypes();
    std::erase_if(types, [&](const Type* type) { return !isWanted(*type); });
    return types;
}

AnyObject ReflectionUtility::CreateInstance(const Type* type) {
    if (!type)
        return {};
    if (!type->create || IsInterface(*type))
        throw base::InvalidOperationError("Cannot create an instance of " + type->name + ".");
    return {{type, type->create()}};
}

bool ReflectionUtility::IsInterface(const Type& type) {
    return type.attributes.Find<InterfaceAttribute>();
}

bool ReflectionUtility::IsArray(const Type& type) {
    return type.attributes.Find<ArrayShape>();
}

base::Instance ReflectionUtility::AsEnumerable(base::Instance value) {
    if (!value || value.type->kind != Type::Kind::Class)
        return {};
    for (const Type* each : Ancestry(*value.type)) {
        if (IsListOrArray(*each))
            return value.As(*each);
    }
    return {};
}

const Type& ReflectionUtility::GetArrayTypeElementType(const Type& type) {
    if (!IsListOrArray(type))
        throw base::ArgumentError("Give type is not an array type");
    return Underlying(type.element());
}

const Type& ReflectionUtility::Underlying(const Type& type) {
    return type.kind == Type::Kind::Optional || type.kind == Type::Kind::Shared ? Underlying(type.element()) : type;
}

base::Instance ReflectionUtility::Underlying(base::Instance value) {
    if (!value)
        return {};
    if (value.type->id == typeid(AnyObject))
        return Underlying(static_cast<AnyObject*>(value.address)->View());
    if (value.type->kind != Type::Kind::Optional && value.type->kind != Type::Kind::Shared)
        return value;
    base::Instance held;
    value.type->forEach(value.address, [&](std::string_view, base::Instance item) { held = item; });
    return Underlying(held);
}

std::vector<const base::Field*> ReflectionUtility::GetAllFieldsForType(const Type& type) {
    std::vector<const base::Field*> fields;
    for (const Type* each : Ancestry(type)) {
        for (const base::Field& field : each->fields)
            fields.push_back(&field);
    }
    return fields;
}

std::vector<const Type*> ReflectionUtility::Ancestry(const Type& type) {
    std::vector<const Type*> types{&type};
    for (const Type::Parent& parent : type.parents) {
        for (const Type* each : Ancestry(*parent.type)) {
            if (std::ranges::find(types, each) == types.end())
                types.push_back(each);
        }
    }
    return types;
}

} // namespace Halvern::inline Utility
