#pragma once

#include "base/types/TypeBuilder.h"

namespace Halvern {

/// A list that patches cannot lengthen. With several dimensions its elements are in row-major order.
template <class T>
struct Array : std::vector<T> {
    using std::vector<T>::vector;

    std::vector<std::size_t> lengths; ///< Of each dimension; may be left empty for one.
};

/// Marks the registry's entry for an Array.
struct ArrayShape {
    std::vector<std::size_t>& (*lengths)(void* array);
};

} // namespace Halvern

template <class T>
struct base::detail::Filler<Halvern::Array<T>> {
    static Halvern::Array<T>& Self(void* self) { return *static_cast<Halvern::Array<T>*>(self); }
    static void Fill(Type& type) {
        FillContainer<Halvern::Array<T>, T>(type, Type::Kind::List);
        type.attributes.Add(Halvern::ArrayShape{[](void* self) -> auto& { return Self(self).lengths;
    }});
type.add = [](void* self, const std::string&) -> void* { return &Self(self).emplace_back(); };
type.forEach = [](void* self, const Visitor& visit) {
    for (T& item : Self(self))
        visit({}, {&TypeOf<T>(), &item});
};
}
}
;
