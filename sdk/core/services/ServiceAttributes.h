#pragma once

#include "sdk/core/types/ModuleTypes.h"

// Given when a service or its interface is registered. None of them is inherited.
namespace Halvern {

/// On an interface whose implementation the configuration chooses.
struct ServiceTypeKeyAttribute {
    std::string typeKey;     ///< The configuration path of the implementation's full name.
    std::string defaultType; ///< Used when that entry is empty.
};

/// On the interface by which other services name this one as a dependency. Without one that is the class itself.
struct ServiceIdentifyingTypeAttribute {};

/// On the identifying type, or else the class.
struct ServiceInitializationConfigurationAttribute {
    bool failCoreInitializationOnServiceInitializationFail = false;
};

/// Services by type, `Of<IFrameHostService>()`, or by full name where the module must not include their headers.
template <class Attribute>
struct ServiceList {
    template <class... Services>
    static Attribute Of(std::vector<std::string> names = {}) {
        return {{{&base::TypeOf<Services>()...}, std::move(names)}};
    }
    static Attribute Named(std::vector<std::string> names) { return Of<>(std::move(names)); }

    std::vector<const Type*> types;
    std::vector<std::string> names;
};

// A service with neither list starts after every configurable service; one with an empty list waits for none.

/// Each must exist exactly once, and starts earlier.
struct RequiredServicesAttribute : ServiceList<RequiredServicesAttribute> {};
/// Each starts earlier if it exists.
struct InitializeAfterServicesAttribute : ServiceList<InitializeAfterServicesAttribute> {};

// The older forms, which count only where the newer one is absent.
struct RequiredModulesAttribute : ServiceList<RequiredModulesAttribute> {};
struct InitializeAfterModulesAttribute : ServiceList<InitializeAfterModulesAttribute> {};

} // namespace Halvern
