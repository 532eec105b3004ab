/*
 * Finds the tunable parameters in the scene when the panel is filled and gives each a slider that
 * writes back through SetValue. Parameters that appear later are not picked up by the existing
 * rows.
 */
#include "sdk/testergui/panels/CustomParameters.h"

#include "engine/scene/Scene.h"
#include "sdk/testergui/ElementFactoryExtensions.h"
#include "sdk/testergui/panels/ICustomParameter.h"

namespace Halvern::TesterGUI {

void CustomParameters::FillContent(IElementFactory& factory) {
    using Add = ElementFactoryExtensions;
    const std::vector<Ref<ICustomParameter>> parameters = engine::Scene::FindAll<ICustomParameter>(true);
    if (parameters.empty()) {
        Add::AddLabel(factory, "No custom parameter listeners found \n Add ParameterReceiver to the scene");
        // Not every factory has a section around it, so the label above remains when there is
        // nothing to hide.
        if (const Ref<engine::elements::Foldout> section = factory.Foldout())
            section->SetDisplayed(false);
        return;
    }
    for (const Ref<ICustomParameter>& parameter : parameters) {
        if (parameter.As<engine::Component>())
            Add::AddLabel(factory, "[" + parameter->GameObjectName() + "] " + parameter->ParameterName());
        // The starting value is capped at the upper end: with a range of 0 to 1 and a value of 3
        // the slider starts at 1. The parameter itself keeps 3 until the slider is moved.
        const auto [low, high] = parameter->Range();
        const Ref<engine::elements::Slider> slider =
            factory.GetSlider("", low, high, std::min(parameter->Value(), high));
        factory.Add(*slider);
        slider->ValueChanged += {this, [parameter](const engine::elements::ChangeEvent<float>& change) {
                                     if (parameter)
                                         parameter->SetValue(change.newValue);
                                 }};
    }
}

} // namespace Halvern::TesterGUI
