/*
 * Lets code work with widgets as elements that hold a value. A change made by the player comes in
 * through the handler that OnBuilt subscribes, and one made by code through SetValue; both end in
 * Show, which brings the widget to the value and returns what the element is to hold. Widget
 * events raised during Show are ignored, so one change is not told twice. The casts are unchecked
 * and rely on each LayoutName producing the matching widget class.
 */
#include "engine/ui/elements/Controls.h"

#include "engine/ui/Button.h"
#include "engine/ui/DropDown.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"

namespace engine::elements {

std::string Label::Text() const {
    // Throws std::bad_variant_access if the layout declares the property as anything but text.
    return std::get<std::string>(Widget().Property("text"));
}

void Label::SetText(std::string_view text) {
    static_cast<engine::Label&>(Widget()).SetText(text);
}

void Button::OnBuilt() {
    static_cast<engine::Button&>(Widget()).Clicked += {this, &Button::OnWidgetClicked};
}

std::string Button::Text() const {
    return std::get<std::string>(Widget().Property("text"));
}

void Button::SetText(std::string_view text) {
    Widget().SetProperty("text", std::string(text));
}

void Button::Click() {
    // Comes back through the widget's Clicked event, which raises the element's own.
    static_cast<engine::Button&>(Widget()).Click();
}

void Toggle::OnBuilt() {
    static_cast<engine::Toggle&>(Widget()).Changed += {this, &Toggle::OnWidgetChanged};
}

bool Toggle::Show(const bool& wanted) {
    static_cast<engine::Toggle&>(Widget()).SetOn(wanted);
    return wanted;
}

void Slider::OnBuilt() {
    static_cast<engine::Slider&>(Widget()).Changed += {this, [this](float shown) { OnWidgetChanged(shown); }};
}

float Slider::LowValue() const {
    return static_cast<engine::Slider&>(Widget()).Min();
}

float Slider::HighValue() const {
    return static_cast<engine::Slider&>(Widget()).Max();
}

void Slider::SetRange(float low, float high) {
    auto& slider = static_cast<engine::Slider&>(Widget());
    slider.SetRange(low, high);
    // Sets the held value again to fit it to the new range. With 8 held and a new range of 0 to 5,
    // the slider shows 5 and the subscribers hear of a change from 8 to 5.
    SetValue(Value());
}

float Slider::Show(const float& wanted) {
    auto& slider = static_cast<engine::Slider&>(Widget());
    slider.SetValue(wanted);
    // Returns what the slider accepted rather than what was asked for, so the held value matches
    // the widget.
    return slider.Value();
}

void TextField::OnBuilt() {
    static_cast<engine::TextField&>(Widget()).Changed +=
        {this, [this](const std::string& shown) { OnWidgetChanged(shown); }};
}

std::string TextField::Show(const std::string& wanted) {
    auto& field = static_cast<engine::TextField&>(Widget());
    // Text typed by the player also passes through here, when the field already has it, and is
    // then not written again.
    if (field.Text() != wanted)
        field.SetText(wanted);
    return wanted;
}

void DropDown::OnBuilt() {
    static_cast<engine::DropDown&>(Widget()).Changed += {this, [this](int index) {
                                                             const std::vector<std::string> choices = Choices();
                                                             // An index outside the list, such as -1, names no
                                                             // text and leaves the value alone.
                                                             if (index >= 0 && index < int(choices.size()))
                                                                 OnWidgetChanged(choices[std::size_t(index)]);
                                                         }};
}

std::vector<std::string> DropDown::Choices() const {
    return static_cast<engine::DropDown&>(Widget()).Options();
}

void DropDown::SetChoices(const std::vector<std::string>& choices) {
    static_cast<engine::DropDown&>(Widget()).SetOptions(choices);
}

int DropDown::Index() const {
    // Choices returns a new list on each call, so this copy must outlive the iterators into it.
    // Where a text occurs twice, the first place is found.
    const std::vector<std::string> choices = Choices();
    const auto place = std::ranges::find(choices, Value());
    return place == choices.end() ? -1 : int(place - choices.begin());
}

std::string DropDown::Show(const std::string& wanted) {
    const std::vector<std::string> choices = Choices();
    const auto place = std::ranges::find(choices, wanted);
    // A text that is not among the choices still becomes the value, but the widget keeps its
    // selection and Index gives -1.
    if (place != choices.end())
        static_cast<engine::DropDown&>(Widget()).Select(int(place - choices.begin()));
    return wanted;
}

engine::ScrollView& ScrollView::View() const {
    return static_cast<engine::ScrollView&>(Widget());
}

float ScrollView::Offset() const {
    return View().Offset();
}

void ScrollView::SetOffset(float offset) {
    View().SetOffset(offset);
}

float ScrollView::MaxOffset() const {
    return View().MaxOffset();
}

void ScrollView::ScrollTo(const Element& element) {
    View().Reveal(element.Widget());
}

void Foldout::OnBuilt() {
    SetSpacing(0);
    titleRow = Create();
    titleRow->SetName("title-row");
    titleRow->SetRow(true);
    // Parented directly, since children added to a foldout belong in its content area, which does
    // not exist yet. The title row is attached before the content and so precedes it among the
    // siblings.
    titleRow->Object().SetParent(&Object(), false);
    title = Create<elements::Toggle>();
    title->SetName("title");
    title->Widget().SetProperty("arrow", true);
    title->SetFlexGrow(1);
    // Matches the toggle, whose value starts as false, to a section that starts open. Done
    // silently and before subscribing, so building raises no ExpandedChanged.
    title->SetValueWithoutNotify(true);
    title->ValueChanged += {this, &Foldout::OnTitleToggled};
    titleRow->Add(*title);
    content = Create();
    content->SetName("content");
    content->SetPadding(12, 0, 0, 0);
    content->Object().SetParent(&Object(), false);
}

std::string Foldout::Text() const {
    return title->Label();
}

void Foldout::SetText(std::string_view text) {
    title->SetLabel(text);
}

void Foldout::SetExpanded(bool value) {
    // Goes through the title toggle, so code and player take the same path. Setting the state it
    // already has raises nothing.
    title->SetValue(value);
}

void Foldout::OnTitleToggled(const ChangeEvent<bool>& change) {
    expanded = change.newValue;
    // State and display are up to date before the event, so its handlers see the section as it now
    // is.
    content->SetDisplayed(expanded);
    ExpandedChanged(change);
}

} // namespace engine::elements
