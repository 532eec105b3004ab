#pragma once

#include "sdk/core/Vocabulary.h"

// What the SDK records about a type in the registry, beside its name and bases.
namespace Halvern {

/// An earlier full name, with or without ", Module". May be repeated; is not inherited.
struct FormerlyKnownAsAttribute {
    std::string previousName;
};

/// Kept for old code and data. A dependency on an obsolete interface matches its replacement.
struct ObsoleteAttribute {
    std::string message;
};

/// A record that a patch never updates in place.
struct ValueTypeAttribute {};

// ModuleTypes adds the rest.

struct ModuleAttribute {
    std::string name;
};

struct InterfaceAttribute {};

/// On an instance of a class template.
struct GenericAttribute {
    const Type* definition;
    std::vector<const Type*> arguments;
};

} // namespace Halvern
