#pragma once

#include "engine/ui/elements/Controls.h"
#include "sdk/core/Vocabulary.h"

// What panels see of the tester GUI's own elements.
namespace Halvern::TesterGUI::Elements {

/// Anything that stands for a toolkit element.
class IGetVisualElement {
public:
    virtual ~IGetVisualElement() = default;
    virtual engine::elements::Element& GetVisualElement() = 0;
};

/// A titled bar that fills from 0 to 1.
class IProgressBar : public virtual IGetVisualElement {
public:
    virtual std::string Text() const = 0;
    /// An empty title hides the title.
    virtual void SetText(const std::string& text) = 0;
    virtual bool RightToLeft() const = 0;
    virtual void SetRightToLeft(bool value) = 0;
    virtual bool IsWarning() const = 0;
    virtual void SetIsWarning(bool value) = 0;
    /// NormalizedValue × 100, to the nearest whole number, halves to even.
    virtual int Percent() const = 0;
    virtual void SetPercent(float percent) = 0;
    virtual float NormalizedValue() const = 0;
    /// Clamped to 0..1.
    virtual void SetNormalizedValue(float value) = 0;
    virtual bool IsActive() const = 0;
    virtual void SetIsActive(bool value) = 0;
};

/// A named box that lights up while its value is true.
class IBoolStatusDisplay : public virtual IGetVisualElement {
public:
    virtual bool Value() const = 0;
    virtual void SetValue(bool value) = 0;
};

} // namespace Halvern::TesterGUI::Elements
