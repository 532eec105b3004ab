#pragma once

#include "sdk/testergui/IElementFactory.h"
#include "sdk/testergui/configuration/PrefsParam.h"
#include "sdk/testergui/configuration/TesterGUIConfigNode.h"

namespace Halvern::TesterGUI::Output {
struct ConsoleLineHandlerConfiguration;
}

namespace Halvern::TesterGUI::Configuration {

/// A section of on/off options under an "Enabled" switch, for the console's filters. Each option remembers its
/// choice under the option's text followed by the section's name; the switch itself starts off every time.
class FilterSubFoldout : public base::Tracked, public Elements::IGetVisualElement {
public:
    explicit FilterSubFoldout(IElementFactory& factory) : factory(factory) {}

    virtual std::vector<std::string> GetFilterOptions() = 0;
    /// The section's title, and the end of its options' keys.
    virtual std::string Name() const = 0;
    /// Builds the section; once.
    engine::elements::Element& GetVisualElement() override;

    /// The chosen options while enabled, else none.
    std::vector<std::string> CurrentFilter() const { return enabled ? currentFilter : std::vector<std::string>(); }
    bool Enabled() const { return enabled; }
    const Ref<engine::elements::Foldout>& Content() const { return content; }
    const Ref<engine::elements::Toggle>& EnableToggle() const { return enableToggle; }
    const std::vector<Ref<engine::elements::Toggle>>& CreatedToggles() const { return createdToggles; }

    /// The selection changed.
    std::function<void()> onChanged;

protected:
    /// After the section has been built.
    virtual void OnBuilt() {}
    /// The switch moved; runs before `onChanged`.
    virtual void OnEnabledChanged(bool) {}
    /// An option moved; runs before `onChanged`.
    virtual void OnOptionChanged(std::size_t, bool) {}
    void Changed() const {
        if (onChanged)
            onChanged();
    }
    void Include(const std::string& text, bool on);

    IElementFactory& factory;
    Ref<engine::elements::Foldout> content;
    bool enabled = false;
    Ref<engine::elements::Toggle> enableToggle;
    std::vector<Ref<engine::elements::Toggle>> createdToggles;
    std::vector<std::string> currentFilter;
    bool defaultFilterValue = true;

private:
    std::vector<std::shared_ptr<BoolParam>> stored;
};

/// "Text match": the configuration's predefined filters, and a text of the tester's own.
class StringFilter : public FilterSubFoldout {
public:
    StringFilter(IElementFactory& factory, std::string label, const ConsoleConfiguration& config)
        : FilterSubFoldout(factory), label(std::move(label)), config(config) {}

    std::vector<std::string> GetFilterOptions() override;
    std::string Name() const override { return "Preconfigured Filters"; }
    const Ref<engine::elements::TextField>& CustomField() const { return customField; }
    const Ref<engine::elements::Toggle>& UseCustomToggle() const { return useCustom; }

private:
    void OnBuilt() override;
    void OnEnabledChanged(bool value) override;
    void OnUseCustomChanged(bool value);
    void OnCustomChanged(const engine::elements::ChangeEvent<std::string>& change);

    std::string label;
    const ConsoleConfiguration& config;
    Ref<engine::elements::TextField> customField;
    Ref<engine::elements::Toggle> useCustom;
    std::shared_ptr<StringParam> customText;
};

/// "Custom colors": the configuration's colour presets, each option with a swatch of its colour.
class ColorSubFilter : public FilterSubFoldout {
public:
    ColorSubFilter(IElementFactory& factory, Output::ConsoleLineHandlerConfiguration& config)
        : FilterSubFoldout(factory), config(config) {}

    std::vector<std::string> GetFilterOptions() override;
    std::string Name() const override { return "Custom colors"; }

private:
    void OnBuilt() override;
    void OnEnabledChanged(bool value) override;
    void OnOptionChanged(std::size_t option, bool value) override;
    ColorFilterConfiguration* PresetOf(std::size_t option);

    Output::ConsoleLineHandlerConfiguration& config;
};

} // namespace Halvern::TesterGUI::Configuration
