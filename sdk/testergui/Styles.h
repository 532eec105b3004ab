/*
 * Ties the tester GUI's code to its layout and style sheet through compile-time constants: the
 * names that elements are looked up by, the style classes put on them, and the colours that code
 * sets itself. There is no state and no logic here. The strings work by exact match with text in
 * resource files, so a changed value compiles and yet finds nothing unless the resource changes
 * with it.
 */
#pragma once

#include "base/math/Color.h"

namespace Halvern::TesterGUI::Styles {

/// The elements that the tester GUI's layout must hold.
struct UIObjectNames {
    static constexpr const char* Background = "background";
    static constexpr const char* StatusBar = "statusBar";
    static constexpr const char* ConsolePosSliderName = "ConsolePosSlider";
    static constexpr const char* ScreenScaleSliderName = "ScreenScaleSlider";
    static constexpr const char* ToolbarPanelName = "ToolbarPanel";
    static constexpr const char* CloseButtonName = "CloseButton";
    static constexpr const char* OutputPanelName = "OutputPanel";
    static constexpr const char* AppHeaderLabel = "appHeader";
};

/// The style classes that panels and elements add; the layout's style sheet gives them their looks.
struct UIStyles {
    // The values follow no single spelling pattern: hyphens, underscores and camel case all occur,
    // and some differ from their constant's name. Search the style sheet for the value, not for
    // the constant.
    static constexpr const char* confirmButton = "confirm-button";
    static constexpr const char* cancelButton = "cancel-button";
    static constexpr const char* onClass = "onButton";
    static constexpr const char* offClass = "offButton";
    // A style class, not to be mixed up with the element name "OutputPanel" in UIObjectNames.
    static constexpr const char* outputPanel = "output-panel";
    static constexpr const char* valueDescriptionClass = "valueDescription";
    static constexpr const char* valueTextClass = "valueText";
    static constexpr const char* valueCopyClass = "valueCopy";
    static constexpr const char* toggleClass = "toggleNested";
    static constexpr const char* dropdownFieldClass = "dropdownField";
    static constexpr const char* sliderClass = "sliderValue";
    static constexpr const char* sliderLabelClass = "sliderLabel";
    static constexpr const char* sliderValueClass = "sliderValueLabel";
    static constexpr const char* valueBoxClass = "valueBox";
    static constexpr const char* statusBoxInactive = "boolStatusBox";
    static constexpr const char* statusBoxActive = "boolStatusBoxActive";
    static constexpr const char* roundedBox = "roundedBox";
    static constexpr const char* logRow = "logRow";
    static constexpr const char* logLabel = "logLabel";
    static constexpr const char* dimText = "dimText";
    static constexpr const char* consoleLine = "consoleLine";
    static constexpr const char* label = "value-label";
    static constexpr const char* toolbarFoldout = "foldout-toolbar";
    static constexpr const char* subFoldout = "sub-foldout";
    static constexpr const char* outputFoldout = "output_foldout";
    // The value is "warning", so the status text takes whatever look the sheet gives that class.
    static constexpr const char* statusText = "warning";
    static constexpr const char* logContent = "logContent";
    static constexpr const char* rowClass = "rowClass";

    static constexpr float baseBgLuma = 0.14f;
    static constexpr base::Color warningColor{1, 1, 0, 1};
    static constexpr base::Color errorColor{1, 0.2f, 0.4f, 1};
    // Equal to errorColor but a constant of its own, so changing one leaves the other as it is.
    static constexpr base::Color exceptionColor{1, 0.2f, 0.4f, 1};
    static constexpr base::Color normalColor{1, 1, 1, 1};
    // Alpha is lowered together with the channels, so the dimming counts twice: blended over
    // black, 0.7 at alpha 0.7 comes out as 0.49.
    static constexpr base::Color dimColor{0.7f, 0.7f, 0.7f, 0.7f};
};

} // namespace Halvern::TesterGUI::Styles
