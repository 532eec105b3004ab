/*
 * Creates an event system that outlives scene changes if the config asks for one, and destroys it
 * when the service is deinitialised.
 */
#include "sdk/core/input/InputService.h"

#include "sdk/core/Core.h"

namespace Halvern::Input {

void InputConfig::Describe(base::TypeBuilder<InputConfig>& type) {
    type.Base<ConfigNode>().Field("createEventSystem", &InputConfig::createEventSystem);
}

void InputService::OnInitialize() {
    if (!Core::Config()->GetConfigNode<InputConfig>(InputConfig::ConfigKey)->createEventSystem)
        return;
    const Ref<engine::SceneObject> object = engine::SceneObject::Create("Event System");
    object->KeepAcrossScenes();
    eventSystem = object->Add<engine::EventSystem>();
}

void InputService::OnDeinitialize() {
    // Empty when the config turned creation off.
    if (eventSystem)
        eventSystem->Object().Destroy();
}

} // namespace Halvern::Input
