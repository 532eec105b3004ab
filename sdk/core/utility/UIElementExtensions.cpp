/*
 * Builds labels and spacers and styles UI elements. The Set functions return the element they were
 * given, so calls can be chained, and the Add functions return the new element for further
 * styling. The small and header labels start as plain ones from AddLabel() and then change its
 * look.
 */
#include "sdk/core/utility/UIElementExtensions.h"

namespace Halvern::inline Utility {

using engine::elements::Element, engine::elements::Label;

Label& UIElementExtensions::SetFontSize(Label& label, float size) {
    label.SetFontSize(size);
    return label;
}

Element& UIElementExtensions::SetOpacity(Element& element, float opacity) {
    element.SetOpacity(opacity);
    return element;
}

Label& UIElementExtensions::SetColor(Label& label, base::Color color) {
    label.SetTextColor(color);
    return label;
}

Ref<Label> UIElementExtensions::AddLabel(Element* content, const std::string& text) {
    const Ref<Label> label = Element::Create<Label>();
    label->SetText(text);
    // Without a content the label stays unattached, and the caller has to place it through the
    // returned reference.
    if (content)
        content->Add(*label);
    return label;
}

// A null content is allowed, as in AddLabel(), because the styling touches only the label.
Ref<Label> UIElementExtensions::AddLabelSmall(Element* content, const std::string& text) {
    const Ref<Label> label = AddLabel(content, text);
    SetFontSize(*label, SmallLabelFontSize);
    SetOpacity(*label, 0.65f);
    label->SetStyle("paddingLeft", HorizontalPadding);
    label->SetStyle("paddingRight", HorizontalPadding);
    return label;
}

Ref<Label> UIElementExtensions::AddLabelHeader(Element* content, const std::string& text) {
    const Ref<Label> label = AddLabel(content, text);
    SetFontSize(*label, HeaderLabelFontSize);
    return label;
}

// The height alone makes the gap; no width is set. Unlike the labels, a spacer needs a content to
// go into.
Ref<Element> UIElementExtensions::AddSpace(Element& content, float height) {
    const Ref<Element> space = Element::Create();
    space->SetHeight(height);
    content.Add(*space);
    return space;
}

void UIElementExtensions::MakeElementBubble(Element& content) {
    content.SetBackground({0.35f, 0.35f, 0.35f, 0.35f});
    // Corner radius, padding and margin share one value, so a change to BubbleRoundness moves all
    // three.
    SetBorderRadius(content, BubbleRoundness);
    SetPadding(content, BubbleRoundness);
    SetMargin(content, BubbleRoundness);
    content.SetClip(true);
    // These two must follow SetPadding(), which sets all four sides and would overwrite them. Top
    // and bottom keep BubbleRoundness.
    content.SetStyle("paddingRight", HorizontalPadding);
    content.SetStyle("paddingLeft", HorizontalPadding);
}

Element& UIElementExtensions::SetBorderRadius(Element& element, float radius) {
    element.SetRadius(radius);
    return element;
}

Element& UIElementExtensions::SetPadding(Element& element, float padding) {
    element.SetPadding(padding, padding, padding, padding);
    return element;
}

Element& UIElementExtensions::SetMargin(Element& element, float margin) {
    element.SetMargins(margin, margin, margin, margin);
    return element;
}

// The same as SetBorderWidth() for whole numbers.
Element& UIElementExtensions::SetBorder(Element& element, int width) {
    return SetBorderWidth(element, float(width));
}

Element& UIElementExtensions::SetBorderWidth(Element& element, float width) {
    element.SetBorderWidth(width);
    return element;
}

Element& UIElementExtensions::SetBorderColor(Element& element, base::Color color) {
    element.SetBorderColor(color);
    return element;
}

} // namespace Halvern::inline Utility
