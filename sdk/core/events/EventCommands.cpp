#include "sdk/core/events/EventCommands.h"

#include "sdk/core/Core.h"
#include "sdk/core/contracts/IDataService.h"
#include "sdk/core/contracts/ILocalizationService.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/types/ModuleTypes.h"

namespace Halvern::Events {

void EventParameterComponent::Describe(base::TypeBuilder<EventParameterComponent>& type) {
    type.Field("eventHost", &EventParameterComponent::eventHost).Method("Execute", &EventParameterComponent::Execute);
}

template <class T>
void SetPropertyParam<T>::Describe(base::TypeBuilder<SetPropertyParam>& type) {
    type.template Base<EventParameterComponent>()
        .Field("propertyKey", &SetPropertyParam::propertyKey)
        .Field("propertyValue", &SetPropertyParam::propertyValue);
}

template <class T>
void SetPropertyParam<T>::Execute() {
    if (const auto data = Core::Data()) {
        if constexpr (std::same_as<T, bool>)
            data->GetBoolProperty(propertyKey).SetValue(propertyValue);
        else
            data->GetStringProperty(propertyKey).SetValue(propertyValue);
    }
}

template class SetPropertyParam<std::string>;
template class SetPropertyParam<bool>;

void LanguageParam::Describe(base::TypeBuilder<LanguageParam>& type) {
    type.Base<EventParameterComponent>().Field("language", &LanguageParam::language);
}

void LanguageParam::Execute() {
    if (const auto service = Core::Localization())
        service->SetActiveLanguage(language);
}

void CoreEvents::Describe(base::TypeBuilder<CoreEvents>& type) {
    type.Method("RequestBack", &CoreEvents::RequestBack).Method("Info", &CoreEvents::Info);
    type.Method("Warning", &CoreEvents::Warning).Method("Error", &CoreEvents::Error);
}

void CoreEvents::RequestBack() {
    Core::RequestBack();
}

void CoreEvents::Info(const std::string& message) {
    Log::Info(message);
}

void CoreEvents::Warning(const std::string& message) {
    Log::Warning(message);
}

void CoreEvents::Error(const std::string& message) {
    Log::Error(message);
}

void RegisterEventTypes() {
    const ModuleTypes types("Core");
    types.Class<SetStringPropertyParam>("Halvern.Data.SetStringPropertyParam");
    types.Class<SetBoolPropertyParam>("Halvern.Data.SetBoolPropertyParam");
    types.Class<LanguageParam>("Halvern.Localization.LanguageParam");
    types.Class<CoreEvents>("Halvern.Events.CoreEvents");
    types.Class<ComponentWatcher>("Halvern.ComponentWatcher");
}

} // namespace Halvern::Events
