/*
 * Creates the shared parent of the proxies on first use, and again once the old one is being
 * destroyed, and keeps it across scene changes.
 */
#include "sdk/core/utility/NativeProxyUtility.h"

#include "base/ProcessState.h"

namespace Halvern::Native {
namespace {

base::ProcessState<Ref<engine::SceneObject>> parent;

} // namespace

Ref<engine::SceneObject> NativeProxyUtility::NativeProxyParent() {
    if (!*parent || (*parent)->IsBeingDestroyed()) {
        *parent = engine::SceneObject::Create(NativeProxyParentName);
        (*parent)->KeepAcrossScenes();
    }
    return *parent;
}

} // namespace Halvern::Native
