#pragma once

#include "engine/scene/Component.h"
#include "sdk/core/Vocabulary.h"

// Commands that scene data can bind to an event. A command that takes a parameter component is bound through that
// component's method "Execute". Each does nothing when its parameter or the service that it needs is absent.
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

    std::string language; ///< A language's name.
};

/// Core's own command.
class CoreEvents : public engine::Component {
public:
    static void Describe(base::TypeBuilder<CoreEvents>& type);

    void RequestBack();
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

namespace Halvern::Data {

class DataCommands {
public:
    static void SetStringProperty(const Events::SetStringPropertyParam* parameter);
    static void SetBoolProperty(const Events::SetBoolPropertyParam* parameter);
};

} // namespace Halvern::Data

namespace Halvern::Localization {

class LocalizationCommands {
public:
    static void SetActiveLanguage(const Events::LanguageParam* parameter);
};

class [[deprecated("LocaleCommands is obsolete and will be removed in the future. Use LocalizationCommands "
                   "instead.")]] LocaleCommands {
public:
    /// Warns, then does what LocalizationCommands does.
    static void SetActiveLanguage(const Events::LanguageParam* parameter);
};

} // namespace Halvern::Localization

namespace Halvern::FilteredLogger {

/// Logs the event's text.
class LogEvents : public engine::Component {
public:
    static void Describe(base::TypeBuilder<LogEvents>& type);

    void Info(const std::string& message);
    void Warning(const std::string& message);
    void Error(const std::string& message);
};

} // namespace Halvern::FilteredLogger
