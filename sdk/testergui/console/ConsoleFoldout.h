#pragma once

#include "sdk/testergui/ITesterGUIFoldout.h"
#include "sdk/testergui/console/FilterSubFoldout.h"

namespace Halvern::TesterGUI::Output {

class OutputPanel;

/// The "Console" panel: the console's settings and actions, its colour presets, its text filter and its zoom.
class ConsoleFoldout : public base::Tracked, public ITesterGUIFoldout {
public:
    std::string Name() const override { return "Console"; }
    void FillContent(IElementFactory& factory) override;

    /// The panel's section on this showing, or none.
    const Ref<engine::elements::Foldout>& Section() const { return section; }
    const std::shared_ptr<Configuration::StringFilter>& TextMatch() const { return textMatch; }
    const std::shared_ptr<Configuration::ColorSubFilter>& CustomColors() const { return customColors; }

private:
    void UpdateFilters();

    Ref<engine::elements::Foldout> section;
    OutputPanel* console = nullptr;
    std::shared_ptr<Configuration::ColorSubFilter> customColors;
    std::shared_ptr<Configuration::StringFilter> textMatch;
    std::vector<std::shared_ptr<Configuration::FilterSubFoldout>> textFilters;
};

} // namespace Halvern::TesterGUI::Output
