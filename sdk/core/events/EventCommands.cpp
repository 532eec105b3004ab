/*
 * Registers the components that events can call by name, and runs their commands. Each Describe
 * lists the members exposed under a name, and RegisterEventTypes registers the types themselves.
 * When an event calls Execute on a parameter component, the component passes itself to a static
 * command, which reads the arguments from it. The commands fetch their service from Core on each
 * call and keep no state.
 */
#include "sdk/core/events/EventCommands.h"

#include "sdk/core/Core.h"
#include "sdk/core/contracts/IDataService.h"
#include "sdk/core/contracts/ILocalizationService.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/types/ModuleTypes.h"

namespace Halvern::Events {

void EventParameterComponent::Describe(base::TypeBuilder<EventParameterComponent>& type) {
    // Execute is bound here once, as a pointer to a virtual member, so the call reaches the
    // override of the actual component. Derived types chain to this description through Base and
    // add only their own fields.
    type.Field("eventHost", &EventParameterComponent::eventHost).Method("Execute", &EventParameterComponent::Execute);
}

template <class T>
void SetPropertyParam<T>::Describe(base::TypeBuilder<SetPropertyParam>& type) {
    // The word `template` is required because the builder's type depends on T. Without it the `<`
    // would be read as a comparison.
    type.template Base<EventParameterComponent>()
        .Field("propertyKey", &SetPropertyParam::propertyKey)
        .Field("propertyValue", &SetPropertyParam::propertyValue);
}

template <class T>
void SetPropertyParam<T>::Execute() {
    // Must be `if constexpr`: with T = bool, `this` is a SetPropertyParam<bool>*, which
    // SetStringProperty does not accept, so the branch not taken must not be compiled.
    if constexpr (std::same_as<T, bool>)
        Data::DataCommands::SetBoolProperty(this);
    else
        Data::DataCommands::SetStringProperty(this);
}

// The member definitions are in this file only, so other files link against these two
// instantiations. A third value type needs a line here and its own branch in Execute, where
// anything but bool goes to the string command.
template class SetPropertyParam<std::string>;
template class SetPropertyParam<bool>;

void LanguageParam::Describe(base::TypeBuilder<LanguageParam>& type) {
    type.Base<EventParameterComponent>().Field("language", &LanguageParam::language);
}

void LanguageParam::Execute() {
    Localization::LocalizationCommands::SetActiveLanguage(this);
}

void CoreEvents::Describe(base::TypeBuilder<CoreEvents>& type) {
    type.Method("RequestBack", &CoreEvents::RequestBack);
}

void CoreEvents::RequestBack() {
    Core::RequestBack();
}

void RegisterEventTypes() {
    const ModuleTypes types("Core");
    // The registered name is independent of the C++ namespace: this class lives in Events but is
    // registered under Halvern.Data. Renaming the class leaves the name as it is.
    types.Class<SetStringPropertyParam>("Halvern.Data.SetStringPropertyParam");
    types.Class<SetBoolPropertyParam>("Halvern.Data.SetBoolPropertyParam");
    types.Class<LanguageParam>("Halvern.Localization.LanguageParam");
    types.Class<CoreEvents>("Halvern.Events.CoreEvents");
    types.Class<FilteredLogger::LogEvents>("Halvern.FilteredLogger.LogEvents");
    types.Class<ComponentWatcher>("Halvern.ComponentWatcher");
}

} // namespace Halvern::Events

namespace Halvern::Data {

void DataCommands::SetStringProperty(const Events::SetStringPropertyParam* parameter) {
    // The service is looked up at the time of the call, so a command that comes before the service
    // exists is dropped, not deferred.
    if (const auto data = Core::Data(); parameter && data)
        data->GetStringProperty(parameter->propertyKey).SetValue(parameter->propertyValue);
}

void DataCommands::SetBoolProperty(const Events::SetBoolPropertyParam* parameter) {
    if (const auto data = Core::Data(); parameter && data)
        data->GetBoolProperty(parameter->propertyKey).SetValue(parameter->propertyValue);
}

} // namespace Halvern::Data

namespace Halvern::Localization {

void LocalizationCommands::SetActiveLanguage(const Events::LanguageParam* parameter) {
    if (const auto service = Core::Localization(); parameter && service)
        service->SetActiveLanguage(parameter->language);
}

// The class's own definition is no use of it.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
void LocaleCommands::SetActiveLanguage(const Events::LanguageParam* parameter) {
    Log::Warning("LocaleCommands is obsolete and will be removed in the future. Use LocalizationCommands instead.");
    LocalizationCommands::SetActiveLanguage(parameter);
}
#pragma GCC diagnostic pop

} // namespace Halvern::Localization

namespace Halvern::FilteredLogger {

void LogEvents::Describe(base::TypeBuilder<LogEvents>& type) {
    type.Method("Info", &LogEvents::Info).Method("Warning", &LogEvents::Warning).Method("Error", &LogEvents::Error);
}

void LogEvents::Info(const std::string& message) {
    Log::Info(message);
}

void LogEvents::Warning(const std::string& message) {
    Log::Warning(message);
}

void LogEvents::Error(const std::string& message) {
    Log::Error(message);
}

} // namespace Halvern::FilteredLogger
