/*
 * Implements the Add forms by asking the factory for an element, attaching it and handing the same
 * reference back, so the caller can keep adjusting what is already in the panel. Three small
 * templates cover the common cases: plain elements added to the factory, plain elements added to a
 * given target, and wrapper interfaces whose visual element has to be fetched first. Sub-factories
 * and rows are attached through their content instead. ExecuteEvery stands apart: it builds
 * nothing and schedules repeated work on the factory's content.
 */
#include "sdk/testergui/ElementFactoryExtensions.h"

namespace Halvern::TesterGUI {

namespace {

// For results that are elements themselves. T is the reference type, such as Ref<Label>, and
// `made` is dereferenced unchecked, so the factory's Get operation must not return an empty one.
template <class T>
T Appended(IElementFactory& factory, T made) {
    factory.Add(*made);
    return made;
}

// Same as Appended, but the parent is any element, so the factory's own Add is not involved.
template <class T>
T AppendedTo(engine::elements::Element& target, T made) {
    target.Add(*made);
    return made;
}

// For interfaces such as IProgressBar, which are not passed to Add themselves: their visual
// element goes into the tree, and the caller gets the interface back for later updates.
template <class T>
Ref<T> AppendedElement(IElementFactory& factory, Ref<T> made) {
    factory.Add(made->GetVisualElement());
    return made;
}

} // namespace

// The timer is set on the content, not on the factory. `toExecute` must hold a function, since
// calling an empty std::function throws std::bad_function_call.
void ElementFactoryExtensions::ExecuteEvery(Factory& factory, std::function<void()> toExecute, int intervalMs,
                                            bool onlyWhenExpanded) {
    // The factory may go before its content does; then its branch counts as shut.
    const Ref<IElementFactory> owner(&factory);
    // The branch is tested on every tick, so runs missed while it is shut are skipped and not made
    // up: with 500 ms and a section closed for two seconds, about four runs drop out and the next
    // tick after opening works again. Without onlyWhenExpanded the owner is never looked at, and
    // the runs go on even if the factory is gone.
    factory.Content().Every(intervalMs, [owner, toExecute = std::move(toExecute), onlyWhenExpanded] {
        if (!onlyWhenExpanded || (owner && owner->IsBranchExpanded()))
            toExecute();
    });
}

Ref<engine::elements::Label> ElementFactoryExtensions::AddLabelTo(Factory& factory, const std::string& text,
                                                                  Element& target) {
    return AppendedTo(target, factory.GetLabel(text));
}

// Written out because AppendedTo would dereference the bar itself, while the tree needs its visual
// element.
Ref<Elements::IProgressBar> ElementFactoryExtensions::AddProgressBarTo(Factory& factory, const std::string& text,
                                                                       Element& target) {
    const Ref<Elements::IProgressBar> bar = factory.GetProgressBar(text);
    target.Add(bar->GetVisualElement());
    return bar;
}

Ref<engine::elements::Button> ElementFactoryExtensions::AddButtonTo(Factory& factory, const std::string& text,
                                                                    Callback<> callback, Element& target) {
    return AppendedTo(target, factory.GetButton(text, std::move(callback)));
}

// Attached through its visual element, like the progress bar; the returned interface is what the
// caller writes to.
Ref<Foldouts::ILogFoldout> ElementFactoryExtensions::AddLogFoldoutTo(Factory& factory, const std::string& text,
                                                                     Element& target) {
    const Ref<Foldouts::ILogFoldout> log = factory.GetLogFoldout(text);
    target.Add(log->GetVisualElement());
    return log;
}

// Only the new section enters the parent's content. The sub-factory object is held by the returned
// pointer and not stored here, so a caller who wants to add more rows should keep it.
std::shared_ptr<IElementFactory> ElementFactoryExtensions::AddSubFactory(Factory& factory, const std::string& name) {
    std::shared_ptr<IElementFactory> sub = factory.GetSubFactory(name);
    factory.Add(sub->Content());
    return sub;
}

// Like AddSubFactory, but the content is a horizontal row: elements added through the returned
// factory land in that row and not in the parent.
std::shared_ptr<IElementFactory> ElementFactoryExtensions::AddRow(Factory& factory, const std::string& name) {
    std::shared_ptr<IElementFactory> row = factory.GetRow(name);
    factory.Add(row->Content());
    return row;
}

Ref<engine::elements::Label> ElementFactoryExtensions::AddLabel(Factory& factory, const std::string& label) {
    return Appended(factory, factory.GetLabel(label));
}

Ref<engine::elements::Button> ElementFactoryExtensions::AddButton(Factory& factory, const std::string& label,
                                                                  Callback<> callback) {
    return Appended(factory, factory.GetButton(label, std::move(callback)));
}

// The two AddToggle forms differ only in the order of the last two arguments, and each forwards to
// the GetToggle form with the same order.
Ref<engine::elements::Toggle> ElementFactoryExtensions::AddToggle(Factory& factory, const std::string& label,
                                                                  Callback<bool> callback, bool defaultValue) {
    return Appended(factory, factory.GetToggle(label, std::move(callback), defaultValue));
}

Ref<engine::elements::Toggle> ElementFactoryExtensions::AddToggle(Factory& factory, const std::string& label,
                                                                  bool defaultValue, Callback<bool> callback) {
    return Appended(factory, factory.GetToggle(label, defaultValue, std::move(callback)));
}

Ref<engine::elements::TextField> ElementFactoryExtensions::AddTextField(Factory& factory, const std::string& label) {
    return Appended(factory, factory.GetTextField(label));
}

Ref<engine::elements::TextField> ElementFactoryExtensions::AddTextField(Factory& factory, const std::string& label,
                                                                        const std::string& initialValue,
                                                                        Callback<const std::string&> onChanged) {
    return Appended(factory, factory.GetTextField(label, initialValue, std::move(onChanged)));
}

Ref<engine::elements::Slider> ElementFactoryExtensions::AddSlider(Factory& factory, const std::string& label) {
    return Appended(factory, factory.GetSlider(label));
}

// The single number is the starting value. It must stay paired with the callback, as the GetSlider
// form with three numbers takes a low bound, a high bound and a current value.
Ref<engine::elements::Slider> ElementFactoryExtensions::AddSlider(Factory& factory, const std::string& label,
                                                                  float defaultValue, Callback<float> callback) {
    return Appended(factory, factory.GetSlider(label, defaultValue, std::move(callback)));
}

Ref<engine::elements::DropDown> ElementFactoryExtensions::AddDropdownField(Factory& factory, const std::string& label,
                                                                           Callback<const std::string&> callback,
                                                                           const std::vector<std::string>& choices) {
    return Appended(factory, factory.GetDropdownField(label, std::move(callback), choices));
}

Ref<engine::elements::Foldout> ElementFactoryExtensions::AddSubFoldout(Factory& factory, const std::string& name) {
    return Appended(factory, factory.GetSubFoldout(name));
}

// Adding it runs nothing: `confirmed` is handed to the section and is called from its "Confirm"
// button.
Ref<engine::elements::Foldout>
ElementFactoryExtensions::AddConfirmation(Factory& factory, const std::string& foldoutName, Callback<> confirmed) {
    return Appended(factory, factory.GetConfirmation(foldoutName, std::move(confirmed)));
}

Ref<engine::elements::Element> ElementFactoryExtensions::AddCopiableValue(Factory& factory, const std::string& label,
                                                                          const NullableText& value) {
    return Appended(factory, factory.GetCopiableValue(label, value));
}

// A missing value is passed through as it is, so the factory shows "no value" and offers no copy
// button even when `copyable` is true.
Ref<engine::elements::Element> ElementFactoryExtensions::AddValueLabel(Factory& factory, const std::string& label,
                                                                       const NullableText& value, bool copyable) {
    return Appended(factory, factory.GetValueLabel(label, value, copyable));
}

// The returned display is the handle for changing the status later; `value` is only what it starts
// with.
Ref<Elements::IBoolStatusDisplay> ElementFactoryExtensions::AddBoolStatus(Factory& factory, const std::string& name,
                                                                          bool value) {
    return AppendedElement(factory, factory.GetBoolStatus(name, value));
}

Ref<Elements::IProgressBar> ElementFactoryExtensions::AddProgressBar(Factory& factory, const std::string& name) {
    return AppendedElement(factory, factory.GetProgressBar(name));
}

Ref<Foldouts::ILogFoldout> ElementFactoryExtensions::AddLogFoldout(Factory& factory, const std::string& name) {
    return AppendedElement(factory, factory.GetLogFoldout(name));
}

Ref<engine::elements::Element> ElementFactoryExtensions::AddRoundedBox(Factory& factory) {
    return Appended(factory, factory.GetRoundedBox());
}

} // namespace Halvern::TesterGUI
