#pragma once

#include "engine/scene/Component.h"

namespace mossel {

/// The component that the handle holds, after making it on a new, persistent object if there is none.
template <class T>
T& EnsureHosted(base::Ref<T>& component, const char* objectName) {
    if (!component) {
        const auto host = engine::SceneObject::Create(objectName);
        host->KeepAcrossScenes();
        component = host->Add<T>();
    }
    return *component;
}

} // namespace mossel
