#pragma once

#include "engine/ui/Button.h"

namespace engine {

namespace detail {
Ref<SceneObject> FindNamed(const SceneObject& root, std::string_view name);
[[noreturn]] void ThrowWrongKind(const SceneObject& object, const std::type_info& wanted);
} // namespace detail

/// The descendant of that name ("price", or "offer/price") as a T: SceneObject, a widget or any other component.
/// Throws when there is none.
template <class T>
Ref<T> Named(const SceneObject& root, std::string_view name) {
    const Ref<SceneObject> object = detail::FindNamed(root, name);
    if constexpr (std::same_as<T, SceneObject>) {
        return object;
    } else {
        const Ref<T> component = object->Get<T>();
        if (!component)
            detail::ThrowWrongKind(*object, typeid(T));
        return component;
    }
}

/// Base of a component that gives a layout its behaviour. It binds in OnCreated:
///
///     Bind(price, "price");
///     OnClick("close", this, &Shop::Close);
class Presenter : public Component {
protected:
    template <class T>
    void Bind(Ref<T>& handle, std::string_view name) const {
        handle = Named<T>(Object(), name);
    }

    /// The handler is a method of the owner, or a lambda that is not called once the owner is gone.
    template <class Owner, class Handler>
    void OnClick(std::string_view name, Owner* owner, Handler handler) const {
        Named<Button>(Object(), name)->Clicked += {owner, std::move(handler)};
    }
};

} // namespace engine
