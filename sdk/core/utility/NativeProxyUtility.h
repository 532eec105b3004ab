#pragma once

#include "base/types/TypeBuilder.h"
#include "engine/scene/Component.h"
#include "sdk/core/Vocabulary.h"

namespace Halvern::Native {

/// Keeps the persistent scene objects to which plug-ins send messages by name.
class NativeProxyUtility {
public:
    static constexpr char NativeProxyParentName[] = "NativeProxyParent";

    static Ref<engine::SceneObject> NativeProxyParent();

    /// The T on the proxy of that name. A new proxy also gets the Additional components, and is given to the
    /// initializer before any of them is created.
    template <class T, class... Additional>
    static Ref<T> GetOrAddNativeProxy(const std::string& name, const Callback<T&>& initializer = {}) {
        if (const Ref<T> existing = Find<T>(name))
            return existing;
        const Ref<engine::SceneObject> object = engine::SceneObject::Create(name, NativeProxyParent());
        object->SetActive(false);
        const Ref<T> proxy = object->Add<T>();
        (object->Add<Additional>(), ...);
        initializer(*proxy);
        object->SetActive(true);
        return proxy;
    }

    /// False when there is none.
    template <class T>
    static bool RemoveNativeProxy(const std::string& name) {
        const Ref<T> proxy = Find<T>(name);
        if (proxy)
            proxy->Object().Destroy();
        return bool(proxy);
    }

private:
    template <class T>
    static Ref<T> Find(const std::string& name) {
        for (const Ref<engine::SceneObject>& object : NativeProxyParent()->Children()) {
            if (object->Name() == name && !object->IsBeingDestroyed() && object->Get<T>())
                return object->Get<T>();
        }
        return {};
    }
};

} // namespace Halvern::Native
