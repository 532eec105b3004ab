#pragma once

#include "engine/ui/elements/Controls.h"
#include "sdk/core/Vocabulary.h"

namespace Halvern::inline Utility {

/// Looks for elements built in code: labels in the SDK's sizes and the rounded boxes that panels group them in. Each
/// returns the element it styled or made. Sizes are in the units of the document that shows the element.
class UIElementExtensions {
public:
    using Element = engine::elements::Element;
    using Label = engine::elements::Label;

    static constexpr float BubbleRoundness = 5;
    static constexpr float HorizontalPadding = 4;
    static constexpr float HeaderLabelFontSize = 16;
    static constexpr float SmallLabelFontSize = 10;

    static Label& SetFontSize(Label& label, float size);
    static Element& SetOpacity(Element& element, float opacity);
    /// Of the text.
    static Label& SetColor(Label& label, base::Color color);

    /// Appended to `content` when there is one.
    static Ref<Label> AddLabel(Element* content, const std::string& text);
    /// A faint, small label, indented a little on both sides.
    static Ref<Label> AddLabelSmall(Element* content, const std::string& text);
    static Ref<Label> AddLabelHeader(Element* content, const std::string& text);
    /// An empty gap of that height.
    static Ref<Element> AddSpace(Element& content, float height);

    /// A translucent grey box with round corners that clips what it holds.
    static void MakeElementBubble(Element& content);

    /// The same radius at all four corners.
    static Element& SetBorderRadius(Element& element, float radius);
    /// The same on all four sides.
    static Element& SetPadding(Element& element, float padding);
    static Element& SetMargin(Element& element, float margin);
    static Element& SetBorder(Element& element, int width);
    static Element& SetBorderWidth(Element& element, float width);
    static Element& SetBorderColor(Element& element, base::Color color);
};

} // namespace Halvern::inline Utility
