#pragma once

#include "sdk/testergui/IElementFactory.h"
#include "sdk/testergui/ITesterGUIService.h"

namespace Halvern::TesterGUI {
class ITesterGUIFoldout;
}

namespace Halvern::TesterGUI::Foldouts {

/// The element factory of the tester GUI. Factories are made afresh on every showing; each one's Destroyed runs after
/// every later hide.
class ElementFactory : public base::Tracked,
                       public IElementFactory,
                       public std::enable_shared_from_this<ElementFactory> {
public:
    /// Content: a new empty element.
    ElementFactory();
    /// The same, with the label text that titles results.
    explicit ElementFactory(std::string name);
    ElementFactory(Element& element, std::shared_ptr<ElementFactory> parent);
    ~ElementFactory() override;

    std::string Text() const override;
    void SetText(const std::string& text) override;
    Element& Content() const override { return *content; }
    bool IsExpanded() const override;
    void SetIsExpanded(bool value) override;
    bool IsBranchExpanded() const override;
    Event<>& Destroyed() override { return destroyed; }
    Ref<engine::elements::Foldout> Foldout() const override;
    void Clear() override;
    void Add(Element& element) override;
    void LogResult(const std::string& message) override;
    std::shared_ptr<IElementFactory> GetSubFactory(const std::string& name) override;
    std::shared_ptr<IElementFactory> GetFactory(Element& element) override;
    Ref<engine::elements::Label> GetLabel(const std::string& label) override;
    Ref<engine::elements::Button> GetButton(const std::string& label, Callback<> callback) override;
    Ref<engine::elements::Toggle> GetToggle(const std::string& label, Callback<bool> callback,
                                            bool defaultValue) override;
    Ref<engine::elements::Toggle> GetToggle(const std::string& label, bool defaultValue,
                                            Callback<bool> callback) override;
    Ref<engine::elements::Toggle> GetToggle(const std::string& label, const std::string& prefKey,
                                            Callback<bool> callback, bool defaultValue) override;
    Ref<engine::elements::TextField> GetTextField(const std::string& textFieldLabel) override;
    Ref<engine::elements::TextField> GetTextField(const std::string& textFieldLabel, const std::string& initialValue,
                                                  Callback<const std::string&> onChanged) override;
    Ref<engine::elements::Slider> GetSlider(const std::string& label) override;
    Ref<engine::elements::Slider> GetSlider(const std::string& label, float lowValue, float highValue,
                                            float currentValue) override;
    Ref<engine::elements::Slider> GetSlider(const std::string& label, float defaultValue,
                                            Callback<float> callback) override;
    Ref<engine::elements::Slider> GetSlider(const std::string& label, const std::string& prefKey, float defaultValue,
                                            Callback<float> callback) override;
    Ref<engine::elements::DropDown> GetDropdownField(const std::string& label, Callback<const std::string&> callback,
                                                     const std::vector<std::string>& choices) override;
    Ref<engine::elements::Foldout> GetSubFoldout(const std::string& name) override;
    Ref<engine::elements::Foldout> GetConfirmation(const std::string& foldoutName, Callback<> confirmed) override;
    Ref<Element> GetCopiableValue(const std::string& label, const NullableText& value) override;
    Ref<Element> GetValueLabel(const std::string& label, const NullableText& value, bool copyable) override;
    Ref<Elements::IBoolStatusDisplay> GetBoolStatus(const std::string& name, bool value) override;
    Ref<Elements::IProgressBar> GetProgressBar(const std::string& name) override;
    std::shared_ptr<IElementFactory> GetRow(const std::string& name) override;
    Ref<ILogFoldout> GetLogFoldout(const std::string& name) override;
    Ref<Element> GetRoundedBox() override;

    /// A row "name : True" with "On" and "Off" buttons; it starts in the default state without calling either.
    Ref<Element> GetOnOffToggle(const std::string& parameterName, bool defaultValue, Callback<> onAction,
                                Callback<> offAction);
    void AddOnOffToggle(const std::string& foldoutName, bool defaultValue, Callback<> onAction, Callback<> offAction);
    /// A closed section titled with the label text, which becomes where results are logged.
    Ref<engine::elements::Foldout> GetToolFoldout();

    const std::shared_ptr<ElementFactory>& ParentFactory() const { return parent; }
    /// The tester GUI service, looked up on first need and forgotten at every hide.
    static Ref<ITesterGUIService> Service();

protected:
    void SetContent(Element& element) { content = &element; }

    std::optional<std::string> labelText;

private:
    void Subscribe();
    void OnHidden();

    Ref<Element> content;
    std::shared_ptr<ElementFactory> parent;
    Ref<Element> logTarget;
    Event<> destroyed;
    Ref<ITesterGUIService> subscribedTo;
};

/// A factory of a horizontal row whose first child is a label with the row's name, hidden while the name is empty.
class RowFactory : public ElementFactory {
public:
    RowFactory(const std::string& name, std::shared_ptr<ElementFactory> parent);

    std::string Text() const override;
    void SetText(const std::string& text) override;

private:
    Ref<engine::elements::Label> label;
};

/// The root factory of one panel: its content is the panel's section, titled with the panel's name.
class FoldoutFactory : public ElementFactory {
public:
    explicit FoldoutFactory(const ITesterGUIFoldout& panel);
};

} // namespace Halvern::TesterGUI::Foldouts
