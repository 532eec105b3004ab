/*
 * Spares panel code the two steps of making an element and then attaching it. All members are
 * static and keep no state, so everything they do lands in the factory, the target or the returned
 * object. Names ending in To attach to a given element, and the other Add forms attach to the
 * factory's content. Each call appends, so the order of calls is the order in which elements are
 * added.
 */
#pragma once

#include "sdk/testergui/IElementFactory.h"

namespace Halvern::TesterGUI {

/// One-call forms of the factory: each makes an element through it and appends it, to the factory's content or to
/// `target`, and returns it.
class ElementFactoryExtensions {
public:
    using Element = engine::elements::Element;
    using Factory = IElementFactory;

    /// Runs `toExecute` every `intervalMs` of real time while the content is shown. With `onlyWhenExpanded` a run is
    /// skipped while the factory's branch is not open.
    static void ExecuteEvery(Factory& factory, std::function<void()> toExecute, int intervalMs,
                             bool onlyWhenExpanded = false);

    // In the To forms the factory only makes the element; its own content stays untouched unless
    // `target` is that content or lies within it.
    static Ref<engine::elements::Label> AddLabelTo(Factory& factory, const std::string& text, Element& target);
    static Ref<Elements::IProgressBar> AddProgressBarTo(Factory& factory, const std::string& text, Element& target);
    static Ref<engine::elements::Button> AddButtonTo(Factory& factory, const std::string& text, Callback<> callback,
                                                     Element& target);
    static Ref<Foldouts::ILogFoldout> AddLogFoldoutTo(Factory& factory, const std::string& text, Element& target);

    // Returns a factory and not an element: use it to fill the new section, which starts closed.
    static std::shared_ptr<Factory> AddSubFactory(Factory& factory, const std::string& name);
    // The default empty name gives a row without a heading label.
    static std::shared_ptr<Factory> AddRow(Factory& factory, const std::string& name = "");

    static Ref<engine::elements::Label> AddLabel(Factory& factory, const std::string& label);
    static Ref<engine::elements::Button> AddButton(Factory& factory, const std::string& label, Callback<> callback);
    // The forms that keep their value under a tester parameter have no Add counterpart here; make
    // those with GetToggle or GetSlider and add the result by hand.
    static Ref<engine::elements::Toggle> AddToggle(Factory& factory, const std::string& label, Callback<bool> callback,
                                                   bool defaultValue);
    static Ref<engine::elements::Toggle> AddToggle(Factory& factory, const std::string& label, bool defaultValue,
                                                   Callback<bool> callback);
    // Takes no callback, so the caller reads the text from the returned field.
    static Ref<engine::elements::TextField> AddTextField(Factory& factory, const std::string& label);
    static Ref<engine::elements::TextField> AddTextField(Factory& factory, const std::string& label,
                                                         const std::string& initialValue,
                                                         Callback<const std::string&> onChanged);
    // Runs from 0 to 1; other bounds need the GetSlider form that takes them.
    static Ref<engine::elements::Slider> AddSlider(Factory& factory, const std::string& label);
    static Ref<engine::elements::Slider> AddSlider(Factory& factory, const std::string& label, float defaultValue,
                                                   Callback<float> callback);
    static Ref<engine::elements::DropDown> AddDropdownField(Factory& factory, const std::string& label,
                                                            Callback<const std::string&> callback,
                                                            const std::vector<std::string>& choices);
    static Ref<engine::elements::Foldout> AddSubFoldout(Factory& factory, const std::string& name);
    // Puts an action behind a second click, since the section starts closed and "Cancel" only
    // closes it again.
    static Ref<engine::elements::Foldout> AddConfirmation(Factory& factory, const std::string& foldoutName,
                                                          Callback<> confirmed);
    static Ref<Element> AddCopiableValue(Factory& factory, const std::string& label, const NullableText& value);
    // No copy button unless asked for.
    static Ref<Element> AddValueLabel(Factory& factory, const std::string& label, const NullableText& value,
                                      bool copyable = false);
    static Ref<Elements::IBoolStatusDisplay> AddBoolStatus(Factory& factory, const std::string& name, bool value);
    // Takes no starting progress; set it through the returned interface.
    static Ref<Elements::IProgressBar> AddProgressBar(Factory& factory, const std::string& name);
    static Ref<Foldouts::ILogFoldout> AddLogFoldout(Factory& factory, const std::string& name);
    static Ref<Element> AddRoundedBox(Factory& factory);
};

} // namespace Halvern::TesterGUI
