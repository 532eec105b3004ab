/*
 * Connects a tester GUI document to its service in a single pass: header, background, close
 * button, layout sliders, console output and tool foldouts. Elements are looked up by name, and
 * the steps for an absent one are skipped; without the panel area the constructor ends before the
 * console and the foldouts. The sliders write to stored parameters and act on the document, and
 * their stored values are applied once their handlers are in place.
 */
#include "sdk/testergui/launcher/DocumentBinding.h"

#include "engine/ui/elements/Controls.h"
#include "engine/ui/elements/Document.h"
#include "platform/Device.h"
#include "sdk/core/logging/Log.h"
#include "sdk/testergui/Styles.h"
#include "sdk/testergui/TesterGUIService.h"
#include "sdk/testergui/configuration/PrefsParam.h"
#include "sdk/testergui/foldouts/ElementFactory.h"

namespace Halvern::TesterGUI::Launcher {

namespace {

using namespace engine::elements;
using Styles::UIObjectNames;
using Styles::UIStyles;

// The split is the panels' share in percent: 30 leaves 70 for the console. Either element may be
// absent.
void ApplySplit(float split, const Ref<Element>& console, const Ref<Element>& panels) {
    if (console)
        console->SetWidthPercent(100 - split);
    if (panels)
        panels->SetWidthPercent(split);
}

} // namespace

DocumentBinding::DocumentBinding(Document& document, TesterGUIService& service) {
    // The document must already have its root element.
    Element& root = *document.Root();
    const auto node = service.ConfigNode();
    const platform::Device& device = platform::Device::Current();

    if (const Ref<Label> header = root.Query<Label>(UIObjectNames::AppHeaderLabel))
        header->SetText(
            fmt::format("{} {} \n{}  ", device.productName, device.applicationVersion, device.applicationId));

    const Ref<Element> console = root.Query(UIObjectNames::OutputPanelName);
    const Ref<Element> panels = root.Query(UIObjectNames::ToolbarPanelName);

    if (const Ref<Element> background = root.Query(UIObjectNames::Background)) {
        const float luma = UIStyles::baseBgLuma;
        background->SetBackground({luma, luma, luma, node->displayConfiguration.backgroundOpacity});
    }

    closeButton = root.Query<Button>(UIObjectNames::CloseButtonName);
    if (closeButton)
        closeButton->Clicked += {&service, [&service] { service.Hide(); }};

    const Ref<TesterGUIService> owner(&service);
    if (const Ref<Slider> split = root.Query<Slider>(UIObjectNames::ConsolePosSliderName)) {
        // Shared with the handler below, which is still called after this constructor has
        // returned.
        auto stored = std::make_shared<Configuration::FloatParam>(LayoutScaleKey, DefaultLayout);
        split->SetRange(LayoutScaleRange.first, LayoutScaleRange.second);
        split->ValueChanged += {split.Get(), [stored, console, panels, owner](const ChangeEvent<float>& change) {
                                    stored->SetValue(change.newValue);
                                    ApplySplit(change.newValue, console, panels);
                                    if (owner)
                                        owner->DisplayStatus(fmt::format("Layout split {}", change.newValue));
                                }};
        // Set silently and applied directly, so restoring the layout neither writes the value back
        // nor shows a status message.
        split->SetValueWithoutNotify(stored->Value());
        ApplySplit(stored->Value(), console, panels);
    }

    if (const Ref<Slider> scale = root.Query<Slider>(UIObjectNames::ScreenScaleSliderName)) {
        scale->SetRange(DPIScaleRange.first, DPIScaleRange.second);
        auto stored = std::make_shared<Configuration::FloatParam>(DPIKey, DefaultDPI);
        const Ref<Document> shown(&document);
        scale->ValueChanged += {scale.Get(), [stored, shown, owner](const ChangeEvent<float>& change) {
                                    stored->SetValue(change.newValue);
                                    if (shown && shown->Settings())
                                        shown->SetReferenceDpi(change.newValue);
                                    if (owner)
                                        owner->DisplayStatus(fmt::format("Setting dpi: {}", change.newValue));
                                }};
        // The slider starts where the panel settings are, so a stored value equal to them changes nothing.
        if (document.Settings())
            scale->SetValueWithoutNotify(document.Settings()->referenceDpi);
        // Notifies on purpose, unlike the split: the handler added above is what carries a
        // differing stored value over to the document.
        scale->SetValue(stored->Value());
    }

    if (!panels)
        return;
    const std::shared_ptr<Output::IOutputPanel>& output = service.Console();
    if (console && output) {
        // Done before the output is added, as the query could otherwise find a scroll view inside
        // the output.
        if (const Ref<ScrollView> placeholder = console->Query<ScrollView>())
            placeholder->Destroy();
        Element& shown = output->GetVisualElement();
        shown.SetKept(true);
        console->Add(shown);
        output->SetContainer(*console);
        output->SetIsVisible(node->console.showConsole);
    } else if (!console) {
        // Logged just for a missing console element; a service without an output panel passes
        // silently.
        Log::InfoFormat("[{0}] No output element found.", "TesterGUIService");
    }
    panels->Clear();
    auto lastOpened = std::make_shared<Configuration::StringParam>(FoldoutPrefKey, std::string());
    for (const std::shared_ptr<ITesterGUIFoldout>& panel : service.ToolFoldouts()) {
        const std::string name = panel->Name();
        // Each foldout has its own try block, so one that throws is logged and left out while the
        // rest are still built.
        try {
            if (output)
                output->OfferFoldout(*panel);
            auto factory = std::make_shared<Foldouts::FoldoutFactory>(*panel);
            const Ref<Foldout> section = factory->Foldout();
            section->AddClass(UIStyles::toolbarFoldout);
            // Expanded before the handler is attached, so reopening the remembered section does
            // not store its name again.
            if (lastOpened->Value() == name)
                section->SetExpanded(true);
            section->ExpandedChanged += {section.Get(), [lastOpened, name](const ChangeEvent<bool>& change) {
                                             // Closing stores nothing, so the section opened last
                                             // is expanded next time even if it was closed since.
                                             if (change.newValue)
                                                 lastOpened->SetValue(name);
                                         }};
            // Handed to the service because the local pointer ends with this turn of the loop,
            // while the section's content stays in use.
            service.KeepUntilHidden(factory);
            panel->FillContent(*factory);
            // A foldout that added no content gets no empty section in the panel area.
            if (section->ChildCount() > 0)
                panels->Add(*section);
            else
                section->Destroy();
        } catch (...) {
            Log::ErrorFormat("[TesterGUI] Exception while getting foldout content for {0}: {1}", name,
                             std::current_exception());
        }
    }
    // The panel area may be the scroll view itself or merely contain one.
    if (const Ref<ScrollView> scroll = panels.As<ScrollView>() ? panels.As<ScrollView>() : panels->Query<ScrollView>())
        scroll->SetHorizontalScrollerVisible(false);
}

} // namespace Halvern::TesterGUI::Launcher
