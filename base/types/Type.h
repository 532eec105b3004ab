#pragma once

#include "base/Json.h"
#include "base/Ref.h"

#include <any>
#include <functional>
#include <memory>
#include <typeindex>

namespace base {

class JsonReader;
class Type;

/// An object of a type known only at run time.
struct Instance {
    const Type* type = nullptr;
    void* address = nullptr;

    explicit operator bool() const { return address != nullptr; }
    /// The same object as one of its bases or interfaces; empty when it is not one.
    Instance As(const Type& target) const;
};

/// The same, owned.
struct SharedInstance {
    const Type* type = nullptr;
    std::shared_ptr<void> object;
};

/// Typed records attached to a type or a field.
class Attributes {
public:
    void Add(std::any record) { records.push_back(std::move(record)); }

    template <class T>
    const T* Find() const {
        for (const std::any& record : records) {
            if (const T* match = std::any_cast<T>(&record))
                return match;
        }
        return nullptr;
    }

    const std::vector<std::any>& All() const { return records; }

private:
    std::vector<std::any> records;
};

struct Field {
    std::string name;
    const Type& (*type)();
    void* (*locate)(void* owner, std::ptrdiff_t member);
    std::ptrdiff_t member;
    Attributes attributes;
};

/// A method that data can name: one without a result, and with at most one plain argument.
struct Method {
    std::string name;
    bool takesArgument;
    std::function<void(void* owner, const Json& argument)> call;
};

/// What the registry knows of one C++ type. Get it from TypeOf or FindType. Each kind fills only its own operations.
class Type {
public:
    enum class Kind { Scalar, Enum, Class, Optional, List, Map, Shared, Handle };

    struct Parent {
        const Type* type;
        void* (*cast)(void*);
    };

    explicit Type(const std::type_info& info);

    /// The last part of a dotted name.
    std::string_view ShortName() const;
    /// True for the type itself, its bases and its interfaces.
    bool Is(const Type& other) const;

    /// Visits the fields in declaration order, the type's own before those of its bases.
    void ForEachField(void* object, const std::function<void(const Field&, Instance value)>& visit) const;
    /// Empty when neither the type nor a base has that field.
    Instance FindField(void* object, std::string_view fieldName) const;
    /// The method and the object as the class that declares it; null when there is none.
    std::pair<const Method*, void*> FindMethod(void* object, std::string_view methodName) const;

    std::type_index id;
    std::string name; ///< The registered name, or else the compiler's.
    Kind kind = Kind::Class;
    Attributes attributes;
    bool isAbstract = false;
    void (*clear)(void*) = nullptr;              ///< Gives the value its default. Null for handles and Tracked classes.
    std::shared_ptr<void> (*create)() = nullptr; ///< Null without a default constructor.

    // Scalar and Enum. An enumeration passes as its number.
    void (*read)(void*, const Json&, JsonReader&) = nullptr;
    Json (*write)(const void*) = nullptr;
    OrderedMap<std::string, std::int64_t> enumerators;

    // Class.
    std::vector<Parent> parents; ///< The base first, then the interfaces.
    std::vector<Field> fields;
    std::vector<Method> methods;
    std::unique_ptr<Tracked> (*createTracked)() = nullptr;

    // Optional, List, Map and Shared. A key is given and expected by a Map only: its text, or its number.
    const Type& (*element)() = nullptr;
    const Type& (*key)() = nullptr;
    void* (*add)(void*, const std::string& key) = nullptr;
    void (*forEach)(void*, const std::function<void(std::string_view key, Instance)>&) = nullptr;
    void (*share)(void*, std::shared_ptr<void> element) = nullptr;

    // Handle. False when the object is not of the handle's type.
    bool (*refer)(void*, Tracked*) = nullptr;
};

/// By registered name, or null.
const Type* FindType(std::string_view name);
/// Null for a type that the registry has not met.
const Type* FindType(const std::type_info& info);
/// The types that were given a name, in registration order.
const std::vector<const Type*>& RegisteredTypes();
/// The object as its most derived class; empty when the registry has not met that class.
Instance InstanceOf(Tracked& object);

namespace detail {
Type& EnsureType(const std::type_info& info, void (*fill)(Type&));
std::shared_ptr<void> Own(void* object, void (*destroy)(void*));
void NameType(Type& type, std::string_view name);
} // namespace detail

} // namespace base
