/*
 * Builds the console's panel in the tester GUI: buttons and toggles that act on the OutputPanel,
 * and filters that choose and colour its lines. FillContent finds the console through the tester
 * GUI service, copies the starting values of the controls into the console's line configuration
 * and attaches handlers for later changes. Changes to what is matched go through UpdateFilters,
 * while changes to colours or zoom only rebind the rows. The console is borrowed from the service
 * as a plain pointer, so it has to outlive the handlers that use it.
 */
#include "sdk/testergui/console/ConsoleFoldout.h"

#include "sdk/core/Core.h"
#include "sdk/testergui/ElementFactoryExtensions.h"
#include "sdk/testergui/Styles.h"
#include "sdk/testergui/TesterGUIService.h"
#include "sdk/testergui/console/OutputPanel.h"

#include <cmath>

namespace Halvern::TesterGUI::Output {

using namespace engine::elements;
using Add = ElementFactoryExtensions;

namespace {

// The largest start plus the least length is 170, below the largest length of 300, so the length
// slider can meet its lower limit at any start.
constexpr float ZoomStartMax = 160;
constexpr float ZoomLengthMin = 20;
constexpr float ZoomLengthMax = 300;
constexpr float ZoomLeastLength = 10;

} // namespace

void ConsoleFoldout::FillContent(IElementFactory& factory) {
    section = factory.Foldout();
    const Ref<TesterGUIService> service = Core::GetService<ITesterGUIService>().As<TesterGUIService>();
    // Null when there is no service, no console, or a console of another class; the three cases
    // are treated alike below.
    console = service ? dynamic_cast<OutputPanel*>(service->Console().get()) : nullptr;
    if (!console) {
        Add::AddLabel(factory, "There is no console.");
        // Leaving here means that no control is created whose handler would use a null console.
        return;
    }
    ConsoleLineHandlerConfiguration& lines = console->LineConfig();
    // Holds its own reference to the service, because the buttons call it long after FillContent
    // has returned.
    const auto status = [service](const std::string& text) {
        if (service)
            service->DisplayStatus(text);
    };

    Add::AddToggle(factory, "Show console", console->IsVisible(),
                   {this, [this](bool value) { console->SetIsVisible(value); }});
    Add::AddButton(factory, "Clear", {this, [this, status] {
                                          console->Clear();
                                          status("Cleared console");
                                      }});
    // ClearHalf reports whether it removed anything, and the status line tells the user which of
    // the two happened.
    Add::AddButton(
        factory, "Clear half of messages",
        {this, [this, status] { status(console->ClearHalf() ? "Cleared half of messages" : "Not enough messages"); }});
    Add::AddButton(factory, "Copy to clipboard", {this, [this, status] {
                                                      console->CopyToClipboard();
                                                      status("Copied Console to Clipboard");
                                                  }});
    Add::AddToggle(factory, "Auto scroll", console->AutoScroll(),
                   {this, [this](bool value) { console->SetAutoScroll(value); }});

    // Two stored keys, as the console has always kept them: the toggle's own, whose default is the older one.
    auto lineNumbers = std::make_shared<Configuration::BoolParam>("Line numbers", lines.lineNumbers);
    factory.Add(*factory.GetToggle("Line numbers", "lineNumbers",
                                   {this,
                                    [this, lineNumbers](bool value) {
                                        console->LineConfig().lineNumbers = value;
                                        lineNumbers->SetValue(value);
                                        UpdateFilters();
                                    }},
                                   lineNumbers->Value()));
    lines.lineNumbers = lineNumbers->Value();

    const Ref<Toggle> caseToggle = factory.GetToggle("Case insensitive", "filterCase",
                                                     {this,
                                                      [this](bool value) {
                                                          console->SetCaseInsensitive(value);
                                                          UpdateFilters();
                                                      }},
                                                     false);
    factory.Add(*caseToggle);
    // Takes the value the toggle came up with rather than assuming false, so that the console and
    // the toggle agree before the first change.
    console->SetCaseInsensitive(caseToggle->Value());

    // The handler only records the flag; UpdateFilters then passes it to the console together with
    // the current texts.
    Add::AddToggle(factory, "Exclude (invert)", lines.invertFilter, {this, [this](bool value) {
                                                                         console->LineConfig().invertFilter = value;
                                                                         UpdateFilters();
                                                                     }});

    customColors = std::make_shared<Configuration::ColorSubFilter>(factory, lines);
    factory.Add(customColors->GetVisualElement());
    const auto colorsChanged = [this] {
        // Colouring needs both the switch and at least one filter: switched on with an empty list
        // it stays off.
        console->LineConfig().enableColorFiltering = customColors->Enabled() && !customColors->CurrentFilter().empty();
        console->RebindRows();
    };
    customColors->onChanged = colorsChanged;
    // Run once by hand, because the starting state of the colour filters raises no change by
    // itself here.
    colorsChanged();

    textMatch = std::make_shared<Configuration::StringFilter>(factory, "Text match", lines.settings);
    factory.Add(textMatch->GetVisualElement());
    // UpdateFilters reads its texts from this list alone, so a further text filter has to be added
    // here to take effect.
    textFilters = {textMatch};
    textMatch->onChanged = [this] { UpdateFilters(); };

    const Ref<Foldout> zoom = Add::AddSubFoldout(factory, "Substring zoom");
    // Zoom starts off each time the panel is filled, matching the toggle below, while its start
    // and length are remembered in the preferences.
    lines.useMessageZoom = false;
    zoom->Add(*factory.GetToggle("Enabled", false, {this, [this](bool value) {
                                                        console->LineConfig().useMessageZoom = value;
                                                        console->RebindRows();
                                                    }}));
    auto zoomFrom = std::make_shared<Configuration::FloatParam>("zoomFrom", float(lines.zoomStart));
    auto zoomTo = std::make_shared<Configuration::FloatParam>("zoomTo", float(lines.zoomLength));
    const Ref<Slider> start = factory.GetSlider("〖    Start", 0, ZoomStartMax, zoomFrom->Value());
    const Ref<Slider> length = factory.GetSlider("       Len    〗", ZoomLengthMin, ZoomLengthMax, zoomTo->Value());
    // Read back from the sliders, so that the console uses what they show, not the raw stored
    // number. The conversion drops the fraction: 42.9 becomes 42.
    lines.zoomStart = int(start->Value());
    lines.zoomLength = int(length->Value());
    start->ValueChanged += {this, [this, zoomFrom](const ChangeEvent<float>& change) {
                                console->LineConfig().zoomStart = int(change.newValue);
                                zoomFrom->SetValue(change.newValue);
                                console->RebindRows();
                            }};
    length->ValueChanged += {this, [this, zoomTo, start, length](const ChangeEvent<float>& change) {
                                 // Keeps the length at least 10 above the start. With a start of
                                 // 100, a length of 90 is below 110, so the slider is set to 110
                                 // and this call ends without storing 90. The change to 110 then
                                 // comes through this handler again, passes the test and is
                                 // stored, which is why SetValue is used and not a silent setter.
                                 if (change.newValue < start->Value() + ZoomLeastLength) {
                                     length->SetValue(start->Value() + ZoomLeastLength);
                                     return;
                                 }
                                 console->LineConfig().zoomLength = int(change.newValue);
                                 zoomTo->SetValue(change.newValue);
                                 console->RebindRows();
                             }};
    zoom->Add(*start);
    zoom->Add(*length);

    // Comes after all controls are built, because it reads textFilters and the invert flag; the
    // refresh then shows the list with everything applied.
    UpdateFilters();
    console->Refresh();
}

// Collects the texts of all text filters into one list and hands it to the console with the invert
// flag, then redraws the rows. Handlers call it after they have changed the line configuration,
// since it reads the flag from there.
void ConsoleFoldout::UpdateFilters() {
    if (!console)
        return;
    std::vector<std::string> strings;
    for (const auto& each : textFilters) {
        for (std::string& text : each->CurrentFilter())
            strings.push_back(std::move(text));
    }
    // The frame shows only while at least one text is filtering. The empty list is still passed on
    // below, so that the console learns when the last text is removed.
    console->SetFrameVisible(!strings.empty());
    console->SetFilters(strings, console->LineConfig().invertFilter);
    console->RebindRows();
}

} // namespace Halvern::TesterGUI::Output
