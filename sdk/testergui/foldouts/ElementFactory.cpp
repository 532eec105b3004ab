/*
 * Builds the widgets of the tester GUI and ties each factory to one element, its content.
 * Factories form a tree: a sub-factory, wrapped element or row keeps a shared pointer to the
 * factory that made it, and the check for an open branch walks those pointers upwards. The widget
 * makers only create and style; an element appears in the content after it is passed to Add. All
 * factories share one cached service, and each listens to its Hidden event to drop that cache and
 * raise its own Destroyed. Sub-factories and rows need a factory that is itself owned by a shared
 * pointer.
 */
#include "sdk/testergui/foldouts/ElementFactory.h"

#include "base/Log.h"
#include "base/ProcessState.h"
#include "base/text/Numbers.h"
#include "engine/scene/Application.h"
#include "sdk/core/Core.h"
#include "sdk/testergui/ITesterGUIFoldout.h"
#include "sdk/testergui/Styles.h"
#include "sdk/testergui/configuration/PrefsParam.h"
#include "sdk/testergui/elements/ProgressBar.h"
#include "sdk/testergui/foldouts/LogFoldout.h"

namespace Halvern::TesterGUI::Foldouts {

namespace {

using namespace engine::elements;
using Styles::UIStyles;

// One cache for all factories, so a hide seen by one of them empties it for the rest too.
base::ProcessState<Ref<ITesterGUIService>> cachedService;

} // namespace

// A null result is not remembered as an answer: while the service is absent, the next call looks
// it up again.
Ref<ITesterGUIService> ElementFactory::Service() {
    if (!*cachedService)
        *cachedService = Core::GetService<ITesterGUIService>();
    return *cachedService;
}

ElementFactory::ElementFactory() : content(Element::Create()) {
    Subscribe();
}

// Delegates to the default constructor, so the content and the single subscription to Hidden come
// from there. The label text is set afterwards, and its absence in other factories is what
// LogResult and GetToolFoldout turn into an empty string.
ElementFactory::ElementFactory(std::string name) : ElementFactory() {
    labelText = std::move(name);
}

// Wraps an element that exists already instead of making one. The shared parent keeps the whole
// chain above alive for as long as this factory lives, which IsBranchExpanded relies on.
ElementFactory::ElementFactory(Element& element, std::shared_ptr<ElementFactory> parent)
    : content(&element), parent(std::move(parent)) {
    Subscribe();
}

// Unsubscribes from the service stored at construction, not from Service(): the cache may have
// been emptied by a hide since, and a fresh lookup could return another object or none.
ElementFactory::~ElementFactory() {
    if (subscribedTo)
        subscribedTo->Hidden() -= {this, &ElementFactory::OnHidden};
}

void ElementFactory::Subscribe() {
    // Assigns and tests at once. With no service there is nothing to subscribe to, subscribedTo
    // stays null, and the destructor skips its part.
    if ((subscribedTo = Service()))
        subscribedTo->Hidden() += {this, &ElementFactory::OnHidden};
}

// The cache is emptied before Destroyed is raised, so a handler that calls Service() gets a fresh
// lookup rather than the old entry.
void ElementFactory::OnHidden() {
    *cachedService = nullptr;
    destroyed();
}

// The content's type decides where the text lives: a section's title, a button's caption or a
// toggle's label. Other content reads as an empty string, and SetText ignores it without an error.
// RowFactory overrides both, since its text sits in a child label.
std::string ElementFactory::Text() const {
    if (const Ref<engine::elements::Foldout> section = content.As<engine::elements::Foldout>())
        return section->Text();
    if (const Ref<Button> button = content.As<Button>())
        return button->Text();
    if (const Ref<Toggle> toggle = content.As<Toggle>())
        return toggle->Label();
    return "";
}

void ElementFactory::SetText(const std::string& text) {
    if (const Ref<engine::elements::Foldout> section = content.As<engine::elements::Foldout>())
        section->SetText(text);
    else if (const Ref<Button> button = content.As<Button>())
        button->SetText(text);
    else if (const Ref<Toggle> toggle = content.As<Toggle>())
        toggle->SetLabel(text);
}

// Content that is not a section counts as not expanded, and SetIsExpanded does nothing for it.
bool ElementFactory::IsExpanded() const {
    const Ref<engine::elements::Foldout> section = Foldout();
    return section && section->IsExpanded();
}

void ElementFactory::SetIsExpanded(bool value) {
    if (const Ref<engine::elements::Foldout> section = Foldout())
        section->SetExpanded(value);
}

// True only if this factory and each one above it are expanded. An open section inside a closed
// one gives false, and so does a chain that passes through a row, whose content is not a section.
bool ElementFactory::IsBranchExpanded() const {
    for (const ElementFactory* factory = this; factory; factory = factory->parent.get()) {
        if (!factory->IsExpanded())
            return false;
        if (!factory->parent)
            return true;
    }
    return false;
}

Ref<engine::elements::Foldout> ElementFactory::Foldout() const {
    return content.As<engine::elements::Foldout>();
}

void ElementFactory::Clear() {
    content->Clear();
}

void ElementFactory::Add(Element& element) {
    content->Add(element);
}

// Only GetToolFoldout sets logTarget, so other factories write to the process log alone. The
// prefix is the label text: a factory named "Ads" logs "[Ads] done", one without a name "[] done".
void ElementFactory::LogResult(const std::string& message) {
    if (logTarget)
        logTarget->Add(*GetLabel(message));
    base::LogInfo("[" + labelText.value_or("") + "] " + message);
}

// The new section is not added to this factory's content; the caller has to add the sub-factory's
// content where it should appear. Since it calls shared_from_this, it throws when no shared
// pointer owns this factory, and so must not run in a constructor. The same holds for GetFactory
// and GetRow.
std::shared_ptr<IElementFactory> ElementFactory::GetSubFactory(const std::string& name) {
    return std::make_shared<ElementFactory>(*GetSubFoldout(name), shared_from_this());
}

std::shared_ptr<IElementFactory> ElementFactory::GetFactory(Element& element) {
    return std::make_shared<ElementFactory>(element, shared_from_this());
}

Ref<Label> ElementFactory::GetLabel(const std::string& label) {
    const Ref<Label> made = Element::Create<Label>();
    made->SetText(label);
    return made;
}

Ref<Button> ElementFactory::GetButton(const std::string& label, Callback<> callback) {
    // Named by their captions, so that a script can press them.
    const Ref<Button> made = Element::Create<Button>(label);
    made->SetText(label);
    made->Clicked += callback;
    return made;
}

// The default is set without notification and before the callback is attached, so building the
// toggle never calls the callback. An empty callback is simply not attached.
Ref<Toggle> ElementFactory::GetToggle(const std::string& label, Callback<bool> callback, bool defaultValue) {
    const Ref<Toggle> made = Element::Create<Toggle>(label);
    made->SetLabel(label);
    made->SetValueWithoutNotify(defaultValue);
    made->AddClass(UIStyles::toggleClass);
    if (callback)
        made->ValueChanged += [callback](const ChangeEvent<bool>& change) { callback(change.newValue); };
    return made;
}

// Differs from the overload above only in the order of its arguments.
Ref<Toggle> ElementFactory::GetToggle(const std::string& label, bool defaultValue, Callback<bool> callback) {
    return GetToggle(label, std::move(callback), defaultValue);
}

// The stored preference, not defaultValue, decides the starting state once there is one; the
// default only goes into the parameter. The change handler shares ownership of the parameter,
// which therefore outlives this call and saves every later change.
Ref<Toggle> ElementFactory::GetToggle(const std::string& label, const std::string& prefKey, Callback<bool> callback,
                                      bool defaultValue) {
    auto stored = std::make_shared<Configuration::BoolParam>(prefKey, defaultValue);
    const Ref<Toggle> made = GetToggle(label, std::move(callback), stored->Value());
    made->ValueChanged += [stored](const ChangeEvent<bool>& change) { stored->SetValue(change.newValue); };
    made->SetValue(stored->Value());
    return made;
}

Ref<TextField> ElementFactory::GetTextField(const std::string& textFieldLabel) {
    const Ref<TextField> made = Element::Create<TextField>(textFieldLabel);
    made->SetLabel(textFieldLabel);
    return made;
}

Ref<TextField> ElementFactory::GetTextField(const std::string& textFieldLabel, const std::string& initialValue,
                                            Callback<const std::string&> onChanged) {
    const Ref<TextField> made = GetTextField(textFieldLabel);
    made->SetValueWithoutNotify(initialValue);
    if (onChanged)
        made->ValueChanged += [onChanged](const ChangeEvent<std::string>& change) { onChanged(change.newValue); };
    return made;
}

// The base of the other slider overloads: range 0 to 1, value 0, and a small label showing the
// number. That label follows change notifications, so its first text is written by hand, because
// the value before it is set without notifying.
Ref<Slider> ElementFactory::GetSlider(const std::string& label) {
    const Ref<Slider> made = Element::Create<Slider>(label);
    made->SetLabel(label);
    made->AddClass(UIStyles::sliderLabelClass);
    made->AddClass(UIStyles::sliderClass);
    made->SetRange(0, 1);
    made->SetValueWithoutNotify(0);
    const Ref<Label> shown = Element::Create<Label>();
    shown->AddClass(UIStyles::sliderValueClass);
    shown->SetText(base::ToText(made->Value()));
    shown->SetAbsolute(NAN, 0, 4, NAN);
    made->Add(*shown);
    made->ValueChanged +=
        {shown.Get(), [shown](const ChangeEvent<float>& change) { shown->SetText(base::ToText(change.newValue)); }};
    return made;
}

Ref<Slider> ElementFactory::GetSlider(const std::string& label, float lowValue, float highValue, float currentValue) {
    const Ref<Slider> made = GetSlider(label);
    // The range has to come first: a current value of 60 on a slider from 5 to 60 lies outside the
    // initial 0 to 1. SetValue then notifies, which brings the number label up to date.
    made->SetRange(lowValue, highValue);
    made->SetValue(currentValue);
    return made;
}

Ref<Slider> ElementFactory::GetSlider(const std::string& label, float defaultValue, Callback<float> callback) {
    const Ref<Slider> made = GetSlider(label);
    // Set before the callback is attached, so the number label hears of the default but the
    // callback does not.
    made->SetValue(defaultValue);
    if (callback)
        made->ValueChanged += [callback](const ChangeEvent<float>& change) { callback(change.newValue); };
    return made;
}

Ref<Slider> ElementFactory::GetSlider(const std::string& label, const std::string& prefKey, float defaultValue,
                                      Callback<float> callback) {
    const Ref<Slider> made = GetSlider(label);
    auto stored = std::make_shared<Configuration::FloatParam>(prefKey, defaultValue);
    // The restored value is applied before the handler below exists, so neither a save nor the
    // callback follows from it. Callers that need the stored value in effect at once must read it
    // from the slider and apply it themselves.
    made->SetValue(stored->Value());
    made->ValueChanged += [stored, callback](const ChangeEvent<float>& change) {
        // Saved before the callback runs, so a callback that reads the preference already finds
        // the new value.
        stored->SetValue(change.newValue);
        if (callback)
            callback(change.newValue);
    };
    return made;
}

Ref<DropDown> ElementFactory::GetDropdownField(const std::string& label, Callback<const std::string&> callback,
                                               const std::vector<std::string>& choices) {
    const Ref<DropDown> made = Element::Create<DropDown>(label);
    made->SetLabel(label);
    made->SetChoices(choices);
    // The first choice is preselected without telling the callback. An empty list has no front
    // element, so the value is then left alone.
    if (!choices.empty())
        made->SetValueWithoutNotify(choices.front());
    made->AddClass(UIStyles::dropdownFieldClass);
    if (callback)
        made->ValueChanged += [callback](const ChangeEvent<std::string>& change) { callback(change.newValue); };
    return made;
}

Ref<engine::elements::Foldout> ElementFactory::GetSubFoldout(const std::string& name) {
    const Ref<engine::elements::Foldout> made = Element::Create<engine::elements::Foldout>(name);
    made->SetText(name);
    made->SetExpanded(false);
    made->AddClass(UIStyles::subFoldout);
    return made;
}

// A closed section holding Cancel and Confirm, so that an action takes two steps: open, then
// confirm. Cancel closes the section; Confirm only runs the callback and leaves the section open
// unless the callback closes it.
Ref<engine::elements::Foldout> ElementFactory::GetConfirmation(const std::string& foldoutName, Callback<> confirmed) {
    const Ref<engine::elements::Foldout> made = GetSubFoldout(foldoutName);
    const Ref<Element> buttons = Element::Create();
    buttons->SetRow(true);
    const Ref<Button> cancel = GetButton("Cancel", {made.Get(), [made] { made->SetExpanded(false); }});
    cancel->AddClass(UIStyles::cancelButton);
    const Ref<Button> confirm = GetButton("Confirm", confirmed);
    confirm->AddClass(UIStyles::confirmButton);
    buttons->Add(*cancel);
    buttons->Add(*confirm);
    made->Add(*buttons);
    return made;
}

Ref<Element> ElementFactory::GetCopiableValue(const std::string& label, const NullableText& value) {
    return GetValueLabel(label, value, true);
}

// A box with the dimmed name in a row and the value below it. A missing value and an empty one
// differ: the first shows "no value" and gets no Copy button, the second shows as empty text and
// can still be copied.
Ref<Element> ElementFactory::GetValueLabel(const std::string& label, const NullableText& value, bool copyable) {
    const Ref<Element> box = Element::Create();
    box->AddClass(UIStyles::valueBoxClass);
    const Ref<Element> row = Element::Create();
    row->SetRow(true);
    const Ref<Label> name = GetLabel(label);
    name->AddClass(UIStyles::dimText);
    // The name takes the free width, which pushes a Copy button to the far end of the row.
    name->SetFlexGrow(1);
    row->Add(*name);
    box->Add(*row);
    const Ref<Label> shown = GetLabel(value.value_or("no value"));
    if (!value) {
        shown->AddClass(UIStyles::valueDescriptionClass);
    } else {
        shown->AddClass(UIStyles::valueTextClass);
        if (copyable) {
            const std::string& text = *value;
            // The lambda holds its own copy of the text, because the value argument may be gone by
            // the time the button is pressed.
            const Ref<Button> copy = GetButton("Copy", [text] { engine::Application::SetClipboard(text); });
            copy->AddClass(UIStyles::valueCopyClass);
            row->Add(*copy);
        }
    }
    box->Add(*shown);
    return box;
}

Ref<Elements::IBoolStatusDisplay> ElementFactory::GetBoolStatus(const std::string& name, bool value) {
    const Ref<BoolStatusDisplay> made = Element::Create<BoolStatusDisplay>();
    made->Build(name, value);
    return made;
}

Ref<Elements::IProgressBar> ElementFactory::GetProgressBar(const std::string& name) {
    const Ref<ProgressBar> made = Element::Create<ProgressBar>();
    made->Build(*this, name);
    return made;
}

std::shared_ptr<IElementFactory> ElementFactory::GetRow(const std::string& name) {
    return std::make_shared<RowFactory>(name, shared_from_this());
}

Ref<ILogFoldout> ElementFactory::GetLogFoldout(const std::string& name) {
    return LogFoldout::Create(*this, name, false);
}

Ref<Element> ElementFactory::GetRoundedBox() {
    const Ref<Element> made = Element::Create();
    made->AddClass(UIStyles::roundedBox);
    return made;
}

// The labelled row is built through GetRow, so this factory must be owned by a shared pointer here
// as well. The buttons start without callbacks, because their handlers need the show function,
// which in turn needs both buttons.
Ref<Element> ElementFactory::GetOnOffToggle(const std::string& parameterName, bool defaultValue, Callback<> onAction,
                                            Callback<> offAction) {
    const std::shared_ptr<IElementFactory> row = GetRow(parameterName);
    const Ref<Element> spacer = Element::Create();
    spacer->SetFlexGrow(1);
    row->Add(*spacer);
    const Ref<Button> on = GetButton("On", {});
    on->AddClass(UIStyles::onClass);
    const Ref<Button> off = GetButton("Off", {});
    off->AddClass(UIStyles::offClass);
    row->Add(*on);
    row->Add(*off);
    // The row factory goes when this call ends, so the buttons keep what they need by value.
    const Ref<Element> content(&row->Content());
    const auto show = [on, off, content, parameterName](bool state) {
        on->SetOpacity(state ? 1 : 0.4f);
        off->SetOpacity(state ? 0.4f : 1);
        // Child 0 is the name label that RowFactory adds in its constructor, ahead of the spacer
        // and the buttons. It is displayed explicitly because a row with an empty name hides it.
        if (const Ref<Label> label = content->ChildAt(0).As<Label>()) {
            label->SetText(parameterName + " : " + base::ToText(state));
            label->SetDisplayed(true);
        }
    };
    // The action runs before the row changes its look, so if it throws, the row goes on showing
    // the previous state. Pressing the button of the current state runs its action again.
    on->Clicked += {on.Get(), [show, onAction] {
                        onAction();
                        show(true);
                    }};
    off->Clicked += {off.Get(), [show, offAction] {
                         offAction();
                         show(false);
                     }};
    show(defaultValue);
    return content;
}

void ElementFactory::AddOnOffToggle(const std::string& foldoutName, bool defaultValue, Callback<> onAction,
                                    Callback<> offAction) {
    Add(*GetOnOffToggle(foldoutName, defaultValue, std::move(onAction), std::move(offAction)));
}

// Makes the section that LogResult adds its lines to from now on. A second call would redirect
// later results to the newer section.
Ref<engine::elements::Foldout> ElementFactory::GetToolFoldout() {
    const Ref<engine::elements::Foldout> made = Element::Create<engine::elements::Foldout>(labelText.value_or(""));
    made->SetText(labelText.value_or(""));
    made->SetExpanded(false);
    made->AddClass(UIStyles::toolbarFoldout);
    logTarget = made;
    return made;
}

RowFactory::RowFactory(const std::string& name, std::shared_ptr<ElementFactory> parent)
    : ElementFactory(*Element::Create(), std::move(parent)) {
    Content().SetRow(true);
    Content().AddClass(UIStyles::rowClass);
    label = GetLabel(name);
    Content().Add(*label);
    // Sets the text again through this class's own SetText, which also hides the label when the
    // name is empty.
    SetText(name);
}

std::string RowFactory::Text() const {
    return label->Text();
}

void RowFactory::SetText(const std::string& text) {
    label->SetText(text);
    label->SetDisplayed(!text.empty());
}

FoldoutFactory::FoldoutFactory(const ITesterGUIFoldout& panel) : ElementFactory(panel.Name()) {
    // The placeholder element from the base constructor is kept by reference first, because after
    // SetContent, Content() already returns the panel's section. Only then is the placeholder
    // destroyed, so the factory is not left holding a destroyed element.
    Element& plain = Content();
    SetContent(*GetToolFoldout());
    plain.Destroy();
    Content().AddClass(UIStyles::toolbarFoldout);
}

} // namespace Halvern::TesterGUI::Foldouts
