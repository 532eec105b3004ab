#pragma once

#include "sdk/core/types/ReflectionUtility.h"
#include "sdk/core/types/TypeAttributes.h"

namespace Halvern {

/// Stands for a class template itself, so that configuration can name it before its arguments are known.
template <template <class...> class Template>
struct OpenGeneric {
    OpenGeneric() = delete;
};

/// Registers the types of one SDK module. Discovery finds them in this order. Attributes follow the name; bases are
/// listed here unless the class names them in a Describe of its own.
///
///     const ModuleTypes types("Privacy");
///     types.Interface<IConsentService, IAsyncCoreService>("Halvern.Privacy.IConsentService",
///                                                         ServiceIdentifyingTypeAttribute{});
///     types.Class<ConsentService, AsyncCoreService, IConsentService>("Halvern.Privacy.ConsentService",
///                                                                    RequiredServicesAttribute{});
class ModuleTypes {
public:
    explicit ModuleTypes(std::string module) : module(std::move(module)) {}

    template <class T, class... Bases>
    void Class(std::string_view fullName, auto... attributes) const {
        Annotate(base::RegisterType<T, Bases...>(fullName), {attributes...});
    }

    template <class T, class... Bases>
    void Interface(std::string_view fullName, auto... attributes) const {
        Class<T, Bases...>(fullName, InterfaceAttribute{}, attributes...);
    }

    template <class T>
    void Enum(std::string_view fullName, std::initializer_list<std::pair<const char*, T>> members,
              auto... attributes) const {
        Annotate(base::RegisterEnum<T>(fullName, members), {attributes...});
    }

    /// The name ends in a grave accent and the number of parameters: "Halvern.Pool`1".
    template <template <class...> class Template>
    void Definition(std::string_view fullName, auto... attributes) const {
        Class<OpenGeneric<Template>>(fullName, attributes...);
    }

    /// An instance of a Definition, which ReflectionUtility::MakeGenericType then finds. Register its arguments first.
    template <template <class...> class Template, class... Arguments>
    void Generic(auto... attributes) const {
        const GenericAttribute generic{&base::TypeOf<OpenGeneric<Template>>(), {&base::TypeOf<Arguments>()...}};
        Class<Template<Arguments...>>(ReflectionUtility::GenericName(*generic.definition, generic.arguments), generic,
                                      attributes...);
    }

private:
    void Annotate(Type& type, std::initializer_list<std::any> attributes) const {
        if (type.attributes.Find<ModuleAttribute>())
            return;
        type.attributes.Add(ModuleAttribute{module});
        for (const std::any& attribute : attributes)
            type.attributes.Add(attribute);
    }

    std::string module;
};

} // namespace Halvern
