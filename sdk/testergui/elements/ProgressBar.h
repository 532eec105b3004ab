#pragma once

#include "sdk/testergui/elements/ElementInterfaces.h"

namespace Halvern::TesterGUI {
class IElementFactory;
}

namespace Halvern::TesterGUI::Foldouts {

/// A title over a bar whose fill shows a value from 0 to 1, green or, as a warning, amber.
class ProgressBar : public engine::elements::Element, public virtual Elements::IProgressBar {
public:
    /// Takes the title and the holder from the factory's labels.
    void Build(IElementFactory& factory, const std::string& name);

    engine::elements::Element& GetVisualElement() override { return *this; }
    std::string Text() const override;
    void SetText(const std::string& text) override;
    bool RightToLeft() const override { return rightToLeft; }
    void SetRightToLeft(bool value) override;
    bool IsWarning() const override { return isWarning; }
    void SetIsWarning(bool value) override;
    int Percent() const override;
    void SetPercent(float percent) override { SetNormalizedValue(percent / 100); }
    float NormalizedValue() const override { return normalizedValue; }
    void SetNormalizedValue(float value) override;
    bool IsActive() const override { return isActive; }
    void SetIsActive(bool value) override;
    /// The fill's share of the holder's width, in percent; for tests.
    float FillPercent() const { return fillPercent; }

private:
    Ref<engine::elements::Label> title;
    Ref<engine::elements::Label> holder;
    Ref<engine::elements::Element> fill;
    bool rightToLeft = false;
    float normalizedValue = 0;
    bool isWarning = false;
    bool isActive = true;
    float fillPercent = 0;
};

/// A named box that carries the class "boolStatusBoxActive" while its value is true.
class BoolStatusDisplay : public engine::elements::Element, public virtual Elements::IBoolStatusDisplay {
public:
    void Build(const std::string& text, bool value);

    engine::elements::Element& GetVisualElement() override { return *this; }
    bool Value() const override { return value; }
    void SetValue(bool newValue) override;

private:
    bool value = false;
};

} // namespace Halvern::TesterGUI::Foldouts
