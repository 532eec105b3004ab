#pragma once

#include "engine/ui/elements/Element.h"

// The widgets under the controls of the same names below. They are meant, and defined elsewhere.
// NOLINTBEGIN(bugprone-forward-declaration-namespace)
namespace engine {
class Button;
class DropDown;
class ScrollView;
class Slider;
class TextField;
class Toggle;
} // namespace engine
// NOLINTEND(bugprone-forward-declaration-namespace)

namespace engine::elements {

/// What a control's value was and became. Raised only when the two differ, in subscription order.
template <class T>
struct ChangeEvent {
    T previousValue;
    T newValue;
};

/// Text with <color=...>, <b> and <i> tags.
class Label : public Element {
public:
    static constexpr const char* LayoutName = "Label";

    std::string Text() const;
    void SetText(std::string_view text);
};

class Button : public Element {
public:
    static constexpr const char* LayoutName = "Button";

    Event<> Clicked;

    std::string Text() const;
    void SetText(std::string_view text);
    /// As a tap would: nothing while the button or one above it is disabled.
    void Click();

private:
    void OnBuilt() override;
    void OnWidgetClicked() { Clicked(); }
};

/// A control whose value code can set with or without telling the subscribers.
template <class T>
class ValueControl : public Element {
public:
    Event<const ChangeEvent<T>&> ValueChanged;

    const T& Value() const { return value; }
    void SetValue(const T& wanted) { Change(wanted, true); }
    void SetValueWithoutNotify(const T& wanted) { Change(wanted, false); }
    /// The caption beside the control.
    std::string Label() const { return std::get<std::string>(Widget().Property("text")); }
    void SetLabel(std::string_view text) { Widget().SetProperty("text", std::string(text)); }

protected:
    /// Brings the widget to the value, once it has been adjusted to what the control allows.
    virtual T Show(const T& wanted) = 0;
    /// The widget moved by itself, under a finger.
    void OnWidgetChanged(const T& shown) {
        if (!changing)
            Change(shown, true);
    }

private:
    void Change(const T& wanted, bool notify) {
        changing = true;
        const T shown = Show(wanted);
        changing = false;
        if (shown == value)
            return;
        ChangeEvent<T> change{std::exchange(value, shown), shown};
        if (notify)
            ValueChanged(change);
    }

    T value{};
    bool changing = false;
};

class Toggle : public ValueControl<bool> {
public:
    static constexpr const char* LayoutName = "Toggle";

private:
    void OnBuilt() override;
    bool Show(const bool& wanted) override;
};

/// A horizontal slider. Set the range before the value: the value is clamped to it.
class Slider : public ValueControl<float> {
public:
    static constexpr const char* LayoutName = "Slider";

    float LowValue() const;
    float HighValue() const;
    /// Clamps the value into the new range, which tells the subscribers when it moves.
    void SetRange(float low, float high);

private:
    void OnBuilt() override;
    float Show(const float& wanted) override;
};

class TextField : public ValueControl<std::string> {
public:
    static constexpr const char* LayoutName = "TextField";

private:
    void OnBuilt() override;
    std::string Show(const std::string& wanted) override;
};

/// One text out of a list. Its value is the chosen text.
class DropDown : public ValueControl<std::string> {
public:
    static constexpr const char* LayoutName = "DropDown";

    std::vector<std::string> Choices() const;
    void SetChoices(const std::vector<std::string>& choices);
    int Index() const;

private:
    void OnBuilt() override;
    std::string Show(const std::string& wanted) override;
};

/// Scrolls its column of children. Its children are those of the scrolled sheet.
class ScrollView : public Element {
public:
    static constexpr const char* LayoutName = "ScrollView";

    float Offset() const;
    void SetOffset(float offset);
    float MaxOffset() const;
    /// Scrolls as little as brings that descendant into view.
    void ScrollTo(const Element& element);
    void SetHorizontalScrollerVisible(bool visible) { Set("showHorizontal", visible); }

private:
    engine::ScrollView& View() const;
};

/// A section with a title row that opens and shuts its content. Its children, count and tree operations are those
/// of its content area; the title row takes further controls, such as a button.
class Foldout : public Element {
public:
    /// Raised by this section's own title only, never by a toggle or section inside it.
    Event<const ChangeEvent<bool>&> ExpandedChanged;

    std::string Text() const;
    void SetText(std::string_view text);
    bool IsExpanded() const { return expanded; }
    void SetExpanded(bool value);
    Element& TitleRow() const { return *titleRow; }
    Element& Content() const { return *content; }

protected:
    Element& ContentArea() override { return *content; }

private:
    void OnBuilt() override;
    void OnTitleToggled(const ChangeEvent<bool>& change);

    Ref<Element> titleRow;
    Ref<elements::Toggle> title;
    Ref<Element> content;
    bool expanded = true;
};

} // namespace engine::elements
