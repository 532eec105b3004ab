#pragma once

#include "engine/ui/elements/Controls.h"
#include "sdk/core/Vocabulary.h"
#include "sdk/testergui/elements/ElementInterfaces.h"
#include "sdk/testergui/foldouts/ILogFoldout.h"

namespace Halvern::TesterGUI {

/// Builds the labelled rows of a tool panel. The Get operations make an element and return it without adding it
/// anywhere; ElementFactoryExtensions has the Add forms that also append it to the content.
class IElementFactory {
public:
    using Element = engine::elements::Element;

    virtual ~IElementFactory() = default;

    /// The title of a section, the text of a button or the label of a toggle; else "".
    virtual std::string Text() const = 0;
    virtual void SetText(const std::string& text) = 0;
    /// The element this factory fills.
    virtual Element& Content() const = 0;
    /// Of the content when it is a section; false otherwise.
    virtual bool IsExpanded() const = 0;
    virtual void SetIsExpanded(bool value) = 0;
    /// True only while the content and every section of the factories above it are open, up to a root factory.
    virtual bool IsBranchExpanded() const = 0;
    /// Raised after every later hide of the GUI: the place to stop periodic work.
    virtual Event<>& Destroyed() = 0;
    /// The content as a section, or none.
    virtual Ref<engine::elements::Foldout> Foldout() const = 0;
    virtual void Clear() = 0;
    virtual void Add(Element& element) = 0;
    /// A line in the panel's section, when this is a panel's root factory, and "[panel] message" in the log.
    virtual void LogResult(const std::string& message) = 0;
    /// A factory whose content is a new closed section.
    virtual std::shared_ptr<IElementFactory> GetSubFactory(const std::string& name) = 0;
    virtual std::shared_ptr<IElementFactory> GetFactory(Element& element) = 0;
    virtual Ref<engine::elements::Label> GetLabel(const std::string& label) = 0;
    virtual Ref<engine::elements::Button> GetButton(const std::string& label, Callback<> callback) = 0;
    virtual Ref<engine::elements::Toggle> GetToggle(const std::string& label, Callback<bool> callback,
                                                    bool defaultValue) = 0;
    virtual Ref<engine::elements::Toggle> GetToggle(const std::string& label, bool defaultValue,
                                                    Callback<bool> callback) = 0;
    /// Starts at and keeps its value under the tester parameter `prefKey`.
    virtual Ref<engine::elements::Toggle> GetToggle(const std::string& label, const std::string& prefKey,
                                                    Callback<bool> callback, bool defaultValue) = 0;
    virtual Ref<engine::elements::TextField> GetTextField(const std::string& textFieldLabel) = 0;
    virtual Ref<engine::elements::TextField> GetTextField(const std::string& textFieldLabel,
                                                          const std::string& initialValue,
                                                          Callback<const std::string&> onChanged) = 0;
    /// From 0 to 1, with the value beside it.
    virtual Ref<engine::elements::Slider> GetSlider(const std::string& label) = 0;
    virtual Ref<engine::elements::Slider> GetSlider(const std::string& label, float lowValue, float highValue,
                                                    float currentValue) = 0;
    virtual Ref<engine::elements::Slider> GetSlider(const std::string& label, float defaultValue,
                                                    Callback<float> callback) = 0;
    /// Starts at and keeps its value under the tester parameter `prefKey`.
    virtual Ref<engine::elements::Slider> GetSlider(const std::string& label, const std::string& prefKey,
                                                    float defaultValue, Callback<float> callback) = 0;
    virtual Ref<engine::elements::DropDown> GetDropdownField(const std::string& label,
                                                             Callback<const std::string&> callback,
                                                             const std::vector<std::string>& choices) = 0;
    virtual Ref<engine::elements::Foldout> GetSubFoldout(const std::string& name) = 0;
    /// A closed section with "Cancel", which closes it, and "Confirm", which calls `confirmed`.
    virtual Ref<engine::elements::Foldout> GetConfirmation(const std::string& foldoutName, Callback<> confirmed) = 0;
    virtual Ref<Element> GetCopiableValue(const std::string& label, const NullableText& value) = 0;
    /// A missing value shows "no value" and can be copied by no button.
    virtual Ref<Element> GetValueLabel(const std::string& label, const NullableText& value, bool copyable) = 0;
    virtual Ref<Elements::IBoolStatusDisplay> GetBoolStatus(const std::string& name, bool value) = 0;
    virtual Ref<Elements::IProgressBar> GetProgressBar(const std::string& name) = 0;
    /// A factory of a horizontal row headed by a label with the name; an empty name shows no label.
    virtual std::shared_ptr<IElementFactory> GetRow(const std::string& name) = 0;
    virtual Ref<Foldouts::ILogFoldout> GetLogFoldout(const std::string& name) = 0;
    virtual Ref<Element> GetRoundedBox() = 0;
};

} // namespace Halvern::TesterGUI
