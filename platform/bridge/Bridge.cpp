/*
 * Keeps the plug-in classes by name and carries text messages back to scene objects. A mutex
 * guards the class table, while messages are posted to the main thread, where the scene is
 * searched.
 */
#include "platform/bridge/Bridge.h"

#include "base/ProcessState.h"
#include "base/types/Type.h"
#include "engine/scene/Scene.h"

#include <mutex>

namespace platform {
namespace {

struct Classes {
    std::mutex mutex;
    std::map<std::string, JavaObjectPtr> byName;
};
base::ProcessState<Classes> classes;

// Returns whether the component's described type has the method; a component without a type
// instance receives nothing.
bool Deliver(engine::Component& component, const std::string& name, const std::string& text) {
    const base::Instance instance = base::InstanceOf(component);
    if (!instance)
        return false;
    const auto [method, owner] = instance.type->FindMethod(instance.address, name);
    if (method)
        method->call(owner, text);
    return method != nullptr;
}

} // namespace

JavaObjectPtr Bridge::Class(const std::string& name) {
    std::lock_guard lock(classes->mutex);
    const auto found = classes->byName.find(name);
    if (found == classes->byName.end())
        throw JavaError("java.lang.ClassNotFoundException: " + name);
    return found->second;
}

JavaObject& Bridge::DefineClass(const std::string& name) {
    std::lock_guard lock(classes->mutex);
    // Callers that already hold the earlier object keep it alive and go on using it.
    return *(classes->byName[name] = JavaObject::Make());
}

void Bridge::SendMessage(std::string objectName, std::string method, std::string text) {
    base::PostToMainThread([=] {
        bool received = false;
        // Deliver runs for each component visited, even after one has received the message.
        if (const auto object = engine::Scene::Find(objectName))
            object->Notify([&](engine::Component& component) { received |= Deliver(component, method, text); });
        if (!received)
            base::LogWarning("No object \"{}\" receives the message \"{}\".", objectName, method);
    });
}

} // namespace platform
