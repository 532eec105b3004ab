#pragma once

#include "engine/scene/Component.h"
#include "sdk/core/Vocabulary.h"

// Commands that scene data can bind to an event. Each does nothing when the service that it needs is absent.
namespace Halvern::Events {

/// Carries the arguments of one command, which its method "Execute" runs.
class EventParameterComponent : public engine::Component {
public:
    static void Describe(base::TypeBuilder<EventParameterComponent>& type);
    virtual void Execute() = 0;

    Ref<engine::SceneObject> eventHost;
};

/// Sets a property of the data service.
template <class T>
class SetPropertyParam : public EventParameterComponent {
public:
    static void Describe(base::TypeBuilder<SetPropertyParam>& type);
    void Execute() override;

    std::string propertyKey;
    T propertyValue{};
};

using SetStringPropertyParam = SetPropertyParam<std::string>;
using SetBoolPropertyParam = SetPropertyParam<bool>;

/// Sets the localisation service's active language.
class LanguageParam : public EventParameterComponent {
public:
    static void Describe(base::TypeBuilder<LanguageParam>& type);
    void Execute() override;

    std::string language;
};

/// The commands that need no more than the event's own argument.
class CoreEvents : public engine::Component {
public:
    static void Describe(base::TypeBuilder<CoreEvents>& type);

    void RequestBack();
    void Info(const std::string& message);
    void Warning(const std::string& message);
    void Error(const std::string& message);
};

/// Reports the life of its object.
class ComponentWatcher : public engine::Component {
public:
    Event<> Destroyed, Enabled, Disabled;

private:
    void OnDestroyed() override { Destroyed(); }
    void OnEnabled() override { Enabled(); }
    void OnDisabled() override { Disabled(); }
};

void RegisterEventTypes();

} // namespace Halvern::Events
