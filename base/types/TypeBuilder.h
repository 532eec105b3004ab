/*
 * Turns C++ types into Type records. TypeOf asks the registry for a record, and on the first
 * request detail::Fill sets how to create the value, then lets the matching Filler set the kind
 * and the type-erased operations. A class ends in its Describe, where TypeBuilder collects
 * parents, fields and methods. Field, element and key types are stored as the function TypeOf, not
 * as its result, so they are looked up only when used and a class may hold a list of itself
 * without endless recursion.
 */
#pragma once

#include "base/types/Scalars.h"
#include "base/types/Type.h"

#include <bit>
#include <optional>

namespace base {

template <class T>
const Type& TypeOf();

/// What a class's `static void Describe(base::TypeBuilder<T>& type)` fills in:
///
///     type.Base<Interactable>().Field("travel", &Door::travel).Method("Open", &Door::Open);
///
/// A field may be a scalar (see Scalars.h), an enumeration, a described class, an optional, vector, OrderedMap
/// or shared_ptr of these, a Ref, or a class with its own `void ReadJson(const Json&, JsonReader&)` and `Json
/// WriteJson()`.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(Type& type) : type(type) {}

    /// Takes over the base's fields, methods and interfaces.
    template <class Parent>
    TypeBuilder& Base() {
        // The cast must pass through T*: going straight from void* to Parent* would not move the
        // address. For a base that lies 16 bytes into T, the result is 16 bytes higher. TypeOf is
        // called at once here, so the parent's record is complete before this one goes on.
        type.parents.push_back(
            {&TypeOf<Parent>(), [](void* self) -> void* { return static_cast<Parent*>(Self(self)); }});
        return *this;
    }

    template <class Interface>
    TypeBuilder& Implements() {
        return Base<Interface>();
    }

    TypeBuilder& Attribute(std::any record) {
        type.attributes.Add(std::move(record));
        return *this;
    }

    template <class Value, class... Attribute>
    TypeBuilder& Field(const char* name, Value T::*member, Attribute... attributes) {
        // As a plain number, member pointers of all value types fit one Field struct.
        // Locate<Value> is stored beside it because only the same Value and T may turn the number
        // back. The push comes first, as the attributes go to the last field.
        type.fields.push_back({name, &TypeOf<Value>, &Locate<Value>, std::bit_cast<std::ptrdiff_t>(member)});
        (type.fields.back().attributes.Add(attributes), ...);
        return *this;
    }

    template <class Owner>
    TypeBuilder& Method(const char* name, void (Owner::*method)()) {
        // Owner may be a base of T: Self restores the T*, and the call through the member pointer
        // converts it further. The argument is ignored.
        type.methods.push_back({name, false, [method](void* self, const Json&) { (Self(self)->*method)(); }});
        return *this;
    }

    template <class Owner, class Argument>
    TypeBuilder& Method(const char* name, void (Owner::*method)(Argument)) {
        // The decayed type lets a method that takes a const std::string& be given a temporary
        // string, which lives until the call returns. If the argument does not fit, FromJson
        // throws before the method runs.
        type.methods.push_back({name, true, [method](void* self, const Json& argument) {
                                    (Self(self)->*method)(FromJson<std::decay_t<Argument>>(argument));
                                }});
        return *this;
    }

private:
    static T* Self(void* self) { return static_cast<T*>(self); }

    template <class Value>
    static void* Locate(void* self, std::ptrdiff_t member) {
        return &(Self(self)->*std::bit_cast<Value T::*>(member));
    }

    Type& type;
};

namespace detail {

using Visitor = std::function<void(std::string_view, Instance)>;

// The general case; containers, shared pointers and handles have specializations below. The order
// of the tests in Fill sets the kind: an enumeration first, then a class with its own ReadJson,
// then whatever a FromJson overload accepts, and a described class when none of these fit.
template <class T>
struct Filler {
    static T& Self(void* self) { return *static_cast<T*>(self); }
    static const T& Self(const void* self) { return *static_cast<const T*>(self); }

    static void Fill(Type& type) {
        if constexpr (std::is_default_constructible_v<T> && !std::derived_from<T, Tracked>) {
            // Destroying and rebuilding in place gives the default without needing an assignment
            // operator, and the value keeps its address.
            type.clear = [](void* self) {
                Self(self).~T();
                new (self) T();
            };
        }
        if constexpr (std::is_enum_v<T>) {
            type.kind = Type::Kind::Enum;
            // Going through int makes a number outside its range throw instead of wrap. Names of
            // enumerators are not resolved here.
            type.read = [](void* self, const Json& json, JsonReader&) { Self(self) = T(FromJson<int>(json)); };
            type.write = [](const void* self) { return Json(static_cast<std::int64_t>(Self(self))); };
        } else if constexpr (requires(T & value, JsonReader & reader) { value.ReadJson(Json(), reader); }) {
            type.kind = Type::Kind::Scalar;
            // The reader is handed on so that the class can read nested values with it. Where
            // there is no WriteJson, write stays null, so a caller must test it.
            type.read = [](void* self, const Json& json, JsonReader& reader) { Self(self).ReadJson(json, reader); };
            if constexpr (requires(T & value) { value.WriteJson(); })
                type.write = [](const void* self) { return Self(self).WriteJson(); };
        } else if constexpr (requires(T & value) { FromJson(Json(), value); }) {
            type.kind = Type::Kind::Scalar;
            type.read = [](void* self, const Json& json, JsonReader&) { FromJson(json, Self(self)); };
            type.write = [](const void* self) { return ToJson(Self(self)); };
        } else {
            FillClass(type);
        }
    }

    static void FillClass(Type& type) {
        type.isAbstract = std::is_abstract_v<T>;
        if constexpr (std::is_default_constructible_v<T> && std::derived_from<T, Tracked>)
            type.createTracked = [] { return std::unique_ptr<Tracked>(new T()); };
        // A class without its own Describe finds its base's by name, but that one takes a builder
        // of the base. The requires test then fails and the record stays without parents, which
        // RegisterType can supply.
        if constexpr (TypeBuilder<T> builder(type); requires { T::Describe(builder); })
            T::Describe(builder);
    }
};

template <class Container, class Element>
void FillContainer(Type& type, Type::Kind kind) {
    type.kind = kind;
    type.element = &TypeOf<Element>;
    type.clear = [](void* self) { *static_cast<Container*>(self) = Container(); };
}

template <class T>
struct Filler<std::optional<T>> {
    static std::optional<T>& Self(void* self) { return *static_cast<std::optional<T>*>(self); }
    static void Fill(Type& type) {
        FillContainer<std::optional<T>, T>(type, Type::Kind::Optional);
        // Adding again replaces the value that was there.
        type.add = [](void* self, const std::string&) -> void* { return &Self(self).emplace(); };
        type.forEach = [](void* self, const Visitor& visit) {
            if (Self(self))
                visit({}, {&TypeOf<T>(), &*Self(self)});
        };
    }
};

template <class T>
struct Filler<std::vector<T>> {
    static std::vector<T>& Self(void* self) { return *static_cast<std::vector<T>*>(self); }
    static void Fill(Type& type) {
        FillContainer<std::vector<T>, T>(type, Type::Kind::List);
        // The address holds only until the next add, which may reallocate the vector, so an item
        // has to be filled before another is added.
        type.add = [](void* self, const std::string&) -> void* { return &Self(self).emplace_back(); };
        type.forEach = [](void* self, const Visitor& visit) {
            for (T& item : Self(self))
                visit({}, {&TypeOf<T>(), &item});
        };
    }
};

template <class Key, class T>
struct Filler<OrderedMap<Key, T>> {
    using Map = OrderedMap<Key, T>;
    static constexpr bool ByText = std::same_as<Key, std::string>;

    static void Fill(Type& type) {
        FillContainer<Map, T>(type, Type::Kind::Map);
        type.key = &TypeOf<Key>;
        // A key that is not text arrives as digits: "12" is parsed to the number 12 and cast to
        // Key, which serves integers and enumerations alike. The visit below gives out the same
        // digits, so that written keys can be read back.
        type.add = [](void* self, const std::string& key) -> void* {
            if constexpr (ByText)
                return &(*static_cast<Map*>(self))[key];
            else
                return &(*static_cast<Map*>(self))[static_cast<Key>(Json::Parse(key).AsInteger())];
        };
        type.forEach = [](void* self, const Visitor& visit) {
            for (auto& [key, item] : *static_cast<Map*>(self)) {
                if constexpr (ByText)
                    visit(key, {&TypeOf<T>(), &item});
                else
                    visit(std::to_string(static_cast<std::int64_t>(key)), {&TypeOf<T>(), &item});
            }
        };
    }
};

template <class T>
struct Filler<std::shared_ptr<T>> {
    using Element = std::remove_const_t<T>;
    static std::shared_ptr<T>& Self(void* self) { return *static_cast<std::shared_ptr<T>*>(self); }
    static void Fill(Type& type) {
        FillContainer<std::shared_ptr<T>, Element>(type, Type::Kind::Shared);
        // The void pointer has lost its type, so the caller must already have converted it to T's
        // address; nothing is checked or adjusted here.
        type.share = [](void* self, std::shared_ptr<void> item) { Self(self) = std::static_pointer_cast<T>(item); };
        type.forEach = [](void* self, const Visitor& visit) {
            if (auto* item = const_cast<Element*>(Self(self).get()))
                visit({}, MostDerived(*item));
        };
    }
    // Gives the object as its actual class, so that a visitor also sees the fields of a derived
    // class. When the registry has not met that class, or T has no virtual functions, it falls
    // back to the declared one.
    static Instance MostDerived(Element& item) {
        if constexpr (std::is_polymorphic_v<T>) {
            if (const Type* actual = FindType(typeid(item)))
                return {actual, dynamic_cast<void*>(&item)};
        }
        return {&TypeOf<Element>(), &item};
    }
};

template <class T>
struct Filler<Ref<T>> {
    static void Fill(Type& type) {
        type.kind = Type::Kind::Handle;
        // The handle is assigned before it is tested, so a refused object also replaces what the
        // handle referred to.
        type.refer = [](void* self, Tracked* object) {
            return bool(*static_cast<Ref<T>*>(self) = Ref<T>::From(object));
        };
    }
};

/// Lets a T be deleted as exactly what it is, whether or not its destructor is virtual.
template <class T>
struct Held {
    // The only member, so it lies at the start and the address of the Held serves as that of the
    // T.
    T value = T();
};

// Types with weak_from_this need make_shared: Own builds its shared_ptr from a void*, which cannot
// set up the weak pointer inside the object. Without a default constructor, create stays null.
template <class T>
void Fill(Type& type) {
    // make_shared for every type of field would take a large part of the build's time.
    if constexpr (std::is_default_constructible_v<T> && requires(T & value) { value.weak_from_this(); })
        type.create = [] { return std::shared_ptr<void>(std::make_shared<T>()); };
    else if constexpr (std::is_default_constructible_v<T>)
        type.create = [] { return Own(new Held<T>(), [](void* held) { delete static_cast<Held<T>*>(held); }); };
    Filler<T>::Fill(type);
}

} // namespace detail

// Each call takes the registry's lock and does a look-up, so a loop does better to keep the
// reference.
template <class T>
const Type& TypeOf() {
    return detail::EnsureType(typeid(T), &detail::Fill<T>);
}

/// Gives a type the name by which data and discovery find it. A class without a Describe of its own names its base
/// here.
template <class T, class... Bases>
Type& RegisterType(std::string_view name) {
    // EnsureType has already run Describe, so parents named there win and Bases count only when it
    // named none. The same test keeps a second registration from adding them twice. List the base
    // before the interfaces.
    Type& type = detail::EnsureType(typeid(T), &detail::Fill<T>);
    if (type.parents.empty())
        (TypeBuilder<T>(type).template Base<Bases>(), ...);
    detail::NameType(type, name);
    return type;
}

template <class T>
Type& RegisterEnum(std::string_view name, std::initializer_list<std::pair<const char*, T>> enumerators) {
    Type& type = detail::EnsureType(typeid(T), &detail::Fill<T>);
    // Runs on every call, also when the record already existed because a field had asked for the
    // type.
    for (const auto& [text, value] : enumerators)
        type.enumerators[text] = static_cast<std::int64_t>(value);
    detail::NameType(type, name);
    return type;
}

/// The name of a registered enumerator; its number when it has none.
template <class T>
requires std::is_enum_v<T> std::string NameOf(T value) {
    // Where two names share a number, the first one reached is returned.
    for (const auto& [text, number] : TypeOf<T>().enumerators) {
        if (number == static_cast<std::int64_t>(value))
            return text;
    }
    return std::to_string(static_cast<std::int64_t>(value));
}

} // namespace base
