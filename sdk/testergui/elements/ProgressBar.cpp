/*
 * Draws a progress bar as a coloured fill inside a holder, and a status box that lights up through
 * a style class. Changes of value and direction both end in SetNormalizedValue, which alone sets
 * the width of the fill. Build must run before the setters that touch the title, fill or holder,
 * as it creates them.
 */
#include "sdk/testergui/elements/ProgressBar.h"

#include "base/text/Numbers.h"
#include "sdk/testergui/IElementFactory.h"
#include "sdk/testergui/Styles.h"

#include <cmath>

namespace Halvern::TesterGUI::Foldouts {

namespace {

constexpr base::Color NormalFill{0, 0.65f, 0, 0.65f};
constexpr base::Color NormalHolder{0, 0.3f, 0, 0.3f};
constexpr base::Color WarningFill{0.65f, 0.5990196f, 0.010196079f, 0.65f};
constexpr base::Color WarningHolder{0.3f, 0.2764706f, 0.0047058826f, 0.3f};

} // namespace

void ProgressBar::Build(IElementFactory& factory, const std::string& name) {
    title = factory.GetLabel(name);
    SetText(name);
    holder = factory.GetLabel("");
    holder->SetMargins(0, 0, 0, 10);
    holder->SetHeight(12);
    fill = Create();
    holder->Add(*fill);
    fill->SetAbsolute(1, 1, NAN, 1);
    // These two calls give the new elements their first colours, anchoring and width, so they come
    // after both fill and holder exist.
    SetIsWarning(false);
    SetRightToLeft(false);
    Add(*title);
    Add(*holder);
}

std::string ProgressBar::Text() const {
    return title->Text();
}

void ProgressBar::SetText(const std::string& text) {
    title->SetText(text);
    title->SetDisplayed(!text.empty());
}

void ProgressBar::SetRightToLeft(bool value) {
    rightToLeft = value;
    // The fill is pinned to one side and the other is left unset with NAN, so that its width
    // decides how far it reaches.
    if (value)
        fill->SetAbsolute(NAN, 1, 1, 1);
    else
        fill->SetAbsolute(1, 1, NAN, 1);
    // The width depends on the direction, so the same value is applied again.
    SetNormalizedValue(normalizedValue);
}

void ProgressBar::SetIsWarning(bool value) {
    isWarning = value;
    fill->SetBackground(value ? WarningFill : NormalFill);
    holder->SetBackground(value ? WarningHolder : NormalHolder);
}

int ProgressBar::Percent() const {
    // A value of 0.125 gives 12.5, which rounds to the even 12.
    return base::RoundToInt(normalizedValue * 100);
}

void ProgressBar::SetNormalizedValue(float value) {
    normalizedValue = value <= 0 ? 0 : value > 1 ? 1 : value;
    // Right to left fills what is left of the bar, so a quarter shows three quarters from the right edge.
    fillPercent = rightToLeft ? 100 - normalizedValue * 100 : normalizedValue * 100;
    fill->SetWidthPercent(fillPercent);
}

void ProgressBar::SetIsActive(bool value) {
    isActive = value;
    // Only dims the bar; its value and colours stay as they are.
    SetOpacity(value ? 1 : 0.4f);
}

void BoolStatusDisplay::Build(const std::string& text, bool initial) {
    AddClass(Styles::UIStyles::statusBoxInactive);
    const Ref<engine::elements::Label> label = Create<engine::elements::Label>();
    label->SetText(text);
    Add(*label);
    SetValue(initial);
}

void BoolStatusDisplay::SetValue(bool newValue) {
    value = newValue;
    // The inactive class from Build stays on, and the active one is added to it or taken off.
    EnableClass(Styles::UIStyles::statusBoxActive, newValue);
}

} // namespace Halvern::TesterGUI::Foldouts
