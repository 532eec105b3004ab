#pragma once

#include "sdk/core/Vocabulary.h"

namespace engine::elements {
class Button;
class Document;
} // namespace engine::elements

namespace Halvern::TesterGUI {
class TesterGUIService;
}

namespace Halvern::TesterGUI::Launcher {

/// Lays the GUI out on a freshly shown document: header, background, close button, the split and scale sliders and
/// one section per panel, with the panel that was open last time open again.
class DocumentBinding {
public:
    static constexpr const char* LayoutScaleKey = "TESTERGUI_LAYOUT";
    static constexpr const char* DPIKey = "TESTERGUI_DPI";
    static constexpr float DefaultLayout = 34;
    static constexpr float DefaultDPI = 160;
    static constexpr std::pair<float, float> LayoutScaleRange{20, 80};
    static constexpr std::pair<float, float> DPIScaleRange{60, 300};
    static constexpr const char* FoldoutPrefKey = "FoldoutPref";

    DocumentBinding(engine::elements::Document& document, TesterGUIService& service);

private:
    Ref<engine::elements::Button> closeButton;
};

} // namespace Halvern::TesterGUI::Launcher
