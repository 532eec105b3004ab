/*
 * Fills an event from scene data, turning each entry's object, method name and optional argument
 * into a callback on one of that object's components. It needs SceneLoader as the reader, since
 * that resolves the object references.
 */
#include "engine/scene/SceneEvent.h"

#include "engine/scene/SceneLoader.h"

namespace engine {

void SceneEvent::ReadJson(const base::Json& json, base::JsonReader& reader) {
    const auto* loader = dynamic_cast<SceneLoader*>(&reader);
    if (!loader)
        throw base::FormatError("only scenes and templates can bind events");
    Clear();
    for (const base::Json& binding : json.AsArray()) {
        SceneObject& target = loader->Resolve(binding["object"].AsText());
        const Callback<> call = BindMethod(target, binding["call"].AsText(), binding["with"]);
        if (!call)
            throw base::FormatError(fmt::format("{} cannot be called like {}", target.Path(), binding.Dump()));
        *this += call;
    }
}

Callback<> BindMethod(SceneObject& object, std::string_view method, const base::Json& argument) {
    for (const auto& component : object.Components()) {
        const base::Instance instance = base::InstanceOf(*component);
        if (!instance)
            continue;
        const auto found = instance.type->FindMethod(instance.address, method);
        // A null argument matches only a method that takes none, and any other value only one that
        // takes one. The first component that fits wins; the argument is captured by value for
        // later calls.
        if (found.first && found.first->takesArgument != argument.IsNull())
            return {component.Get(), [found, argument] { found.first->call(found.second, argument); }};
    }
    return {};
}

} // namespace engine
