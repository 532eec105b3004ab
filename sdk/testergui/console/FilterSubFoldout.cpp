#include "sdk/testergui/console/FilterSubFoldout.h"

#include "sdk/core/logging/Log.h"
#include "sdk/testergui/console/ConsoleLineHandler.h"

namespace Halvern::TesterGUI::Configuration {

using namespace engine::elements;

namespace {

bool Contains(const std::vector<std::string>& list, const std::string& text) {
    return std::ranges::find(list, text) != list.end();
}

} // namespace

void FilterSubFoldout::Include(const std::string& text, bool on) {
    if (on && !Contains(currentFilter, text))
        currentFilter.push_back(text);
    else if (!on)
        std::erase(currentFilter, text);
}

Element& FilterSubFoldout::GetVisualElement() {
    if (content)
        return *content;
    content = factory.GetSubFoldout(Name());
    const std::vector<std::string> options = GetFilterOptions();
    enableToggle = factory.GetToggle("Enabled", false, {});
    content->Add(*enableToggle);
    content->Add(*factory.GetLabel("Filters:"));
    for (std::size_t index = 0; index < options.size(); ++index) {
        const std::string& option = options[index];
        auto param = std::make_shared<BoolParam>(option + Name(), defaultFilterValue);
        const Ref<Toggle> toggle = factory.GetToggle(option, param->Value(), {});
        toggle->SetEnabledSelf(false);
        if (param->Value())
            Include(option, true);
        toggle->ValueChanged += {this, [this, index, option, param](const ChangeEvent<bool>& change) {
                                     Include(option, change.newValue);
                                     param->SetValue(change.newValue);
                                     OnOptionChanged(index, change.newValue);
                                     Changed();
                                 }};
        content->Add(*toggle);
        createdToggles.push_back(toggle);
        stored.push_back(param);
    }
    enableToggle->ValueChanged += {this, [this](const ChangeEvent<bool>& change) {
                                       enabled = change.newValue;
                                       for (const Ref<Toggle>& toggle : createdToggles) {
                                           toggle->SetEnabledSelf(change.newValue);
                                           Include(toggle->Label(), toggle->Value());
                                       }
                                       OnEnabledChanged(change.newValue);
                                       Changed();
                                   }};
    OnBuilt();
    return *content;
}

std::vector<std::string> StringFilter::GetFilterOptions() {
    std::vector<std::string> options;
    for (const std::string& each : config.predefinedFilters) {
        if (!each.empty())
            options.push_back(each);
    }
    return options;
}

void StringFilter::OnBuilt() {
    content->SetText(label);
    content->SetName(label);
    customText = std::make_shared<StringParam>("Custom Filter");
    customField = factory.GetTextField("Custom:", customText->Value().value_or(""), {});
    customField->SetName("Custom:");
    customField->SetEnabledSelf(false);
    content->Add(*customField);
    useCustom = factory.GetToggle("Use Custom Filter", false, {});
    useCustom->SetMargins(4, 0, 0, 0);
    useCustom->SetEnabledSelf(false);
    content->Add(*useCustom);
    useCustom->ValueChanged += {this, [this](const ChangeEvent<bool>& change) { OnUseCustomChanged(change.newValue); }};
    customField->ValueChanged += {this, &StringFilter::OnCustomChanged};
}

void StringFilter::OnEnabledChanged(bool value) {
    const std::string& custom = customField->Value();
    if (useCustom->Value() && !custom.empty())
        Include(custom, true);
    customField->SetEnabledSelf(value);
    useCustom->SetEnabledSelf(value);
}

void StringFilter::OnUseCustomChanged(bool value) {
    const std::string& custom = customField->Value();
    if (!custom.empty())
        Include(custom, value);
    Changed();
}

void StringFilter::OnCustomChanged(const ChangeEvent<std::string>& change) {
    useCustom->SetValue(!change.newValue.empty());
    if (!change.previousValue.empty() && change.previousValue != change.newValue)
        Include(change.previousValue, false);
    if (!change.newValue.empty())
        Include(change.newValue, true);
    Changed();
    customText->SetValue(change.newValue);
}

std::vector<std::string> ColorSubFilter::GetFilterOptions() {
    std::vector<std::string> options;
    if (config.settings.colorFilters.empty())
        Log::Error("[TesterGUI] no colorFilters");
    for (const ColorFilterConfiguration& preset : config.settings.colorFilters)
        options.push_back(preset.filterString);
    return options;
}

ColorFilterConfiguration* ColorSubFilter::PresetOf(std::size_t option) {
    const Ref<Toggle>& toggle = createdToggles[option];
    auto& presets = config.settings.colorFilters;
    const auto found = std::ranges::find(presets, toggle->Label(), &ColorFilterConfiguration::filterString);
    return found != presets.end() ? &*found : nullptr;
}

void ColorSubFilter::OnBuilt() {
    if (createdToggles.empty()) {
        content->Add(*factory.GetLabel("No color filtering presets found."));
        content->Add(*factory.GetLabel("Please add color filters in config node"));
        enableToggle->SetDisplayed(false);
        return;
    }
    for (std::size_t option = 0; option < createdToggles.size(); ++option) {
        ColorFilterConfiguration* preset = PresetOf(option);
        if (!preset)
            continue;
        const Ref<Toggle>& toggle = createdToggles[option];
        const Ref<Element> swatch = Element::Create("swatch");
        swatch->SetAbsolute(2, 1, NAN, 1);
        swatch->SetWidth(10);
        swatch->SetBackground({preset->color.r, preset->color.g, preset->color.b, preset->color.a});
        toggle->Add(*swatch);
        toggle->SetPadding(20, 0, 0, 0);
        // The stored choice, on by default, stands in for the configured one.
        preset->enabled = toggle->Value();
    }
}

void ColorSubFilter::OnOptionChanged(std::size_t option, bool value) {
    if (ColorFilterConfiguration* preset = PresetOf(option))
        preset->enabled = value;
}

void ColorSubFilter::OnEnabledChanged(bool value) {
    const bool anyOn = std::ranges::any_of(config.settings.colorFilters, &ColorFilterConfiguration::enabled);
    enabled = value && anyOn;
    config.enableColorFiltering = enabled;
}

} // namespace Halvern::TesterGUI::Configuration
