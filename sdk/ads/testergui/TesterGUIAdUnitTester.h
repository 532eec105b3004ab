/*
 * Builds one ad unit's section, where buttons send requests to the unit's controller and a log
 * shows each request, its answer and the controller's events. The constructor only checks that a
 * controller can be found; the building waits for the first GetVisualElement, which must come
 * while the source panel is being filled, since its factory is available only then. The buttons
 * look the controller up again at every press instead of keeping it. Units other than the banner
 * also get a provider status section.
 */
#pragma once

#include "sdk/ads/AdvertisementsConfigNode.h"
#include "sdk/ads/IAdvertisementsService.h"
#include "sdk/ads/testergui/AdUnitControllerLogFoldout.h"
#include "sdk/ads/testergui/AdUnitControllerStatus.h"
#include "sdk/ads/testergui/AdvertisementsFoldout.h"
#include "sdk/core/Core.h"

namespace Halvern::Advertisements {

/// The section of one ad unit in the ads tester.
template <class Result>
class TesterGUIAdUnitTester : public base::Tracked, public TesterGUI::Elements::IGetVisualElement {
public:
    static constexpr char placement[] = "default";

    // A missing controller is only logged. The section can still be built, without followed
    // events.
    TesterGUIAdUnitTester(AdvertisementsFoldout& source, std::string name)
        : nameString(std::move(name)), source(source) {
        if (!Controller())
            Log::Error(Tag() + " Controller was not returned");
    }

    /// Built at the first call.
    engine::elements::Element& GetVisualElement() override {
        // The foldout doubles as the mark that the section is built, so later calls return the
        // same element and add no second set of buttons.
        if (!foldout)
            Build();
        return *foldout;
    }

private:
    // Null when the service is not there or has no controller for this result, so each caller
    // tests it.
    static Ref<IAdUnitController<Result>> Controller() {
        const auto service = Core::GetService<IAdvertisementsService>();
        return service ? service->template GetAdUnitController<Result>() : nullptr;
    }
    // For IRewardedAdResult this is "[TesterGUIAdUnitTester:IRewardedAdResult]".
    std::string Tag() const {
        return "[" + std::string("TesterGUIAdUnitTester") + ":" + ShortClassName(typeid(Result)) + "]";
    }

    void Build() {
        using Add = TesterGUI::ElementFactoryExtensions;
        if (!source.Factory())
            Log::Error("no source IElementFactory");
        factory = source.Factory()->GetSubFactory(nameString);
        foldout = factory->Foldout();
        // Made ahead of the buttons because their handlers keep a plain pointer to it; its element
        // joins the section after them.
        logPanel = std::make_unique<AdUnitControllerLogFoldout<Result>>(factory, true);
        const auto controller = Controller();
        if (controller)
            logPanel->Follow(*controller);

        // Used for display only: it dims the Prepare button and words the label. Nothing is
        // prepared here, and the button works either way.
        bool autoPrepare = false;
        if (const auto node = AdvertisementsConfigNode::Read()) {
            // Rows are matched by the class name of the result, such as "IRewardedAdResult", and
            // not by the section's title.
            const auto row = std::ranges::find_if(node->adUnitConfigs, [](const auto& each) {
                return each.adUnitResultType == ShortClassName(typeid(Result));
            });
            // Without a row the value stays false, so the label reads "Disabled" beside the logged
            // error.
            if (row == node->adUnitConfigs.end())
                Log::Error(Tag() + " Ad unit config was not returned");
            else
                autoPrepare = row->autoPrepare;
        } else {
            Log::Error(Tag() + " Config node was not returned");
        }

        // The answers go to this section's log as long as this section exists.
        const auto log = logPanel.get();
        const std::string unit = nameString;
        const TesterGUIAdUnitTester* self = this;
        Add::AddButton(
            *factory, "Show()",
            {this, [self, log, unit] {
                 // Logged before the call, so that an answer given during Show stands after its
                 // request. The line appears even when no controller is found, and then no answer
                 // follows.
                 log->LogSent("Called: Show(OnShowResult,\"default\");");
                 if (const auto controller = Controller())
                     controller->Show(
                         {self, [log, unit](const Result& result) { log->LogIncoming(ShowResultLine(unit, result)); }},
                         placement);
             }});
        const Ref<engine::elements::Button> prepare =
            Add::AddButton(*factory, "Prepare()",
                           {this, [self, log, unit] {
                                log->LogSent("Called: .Prepare(OnPrepare,\"default\");");
                                if (const auto controller = Controller())
                                    controller->Prepare(
                                        {self,
                                         [log, unit](bool ready) {
                                             // Reads like "PrepareResult Callback for Rewarded
                                             // Ready : True (t=12.34s)".
                                             log->LogIncoming(fmt::format("PrepareResult Callback for {} Ready : {} {}",
                                                                          unit, TrueOrFalse(ready), Time()));
                                         }},
                                        placement);
                            }});
        if (autoPrepare)
            prepare->SetOpacity(0.8f);
        Add::AddLabel(*factory, std::string("Auto prepare: ") + (autoPrepare ? "Enabled" : "Disabled"));
        // Decided by the section's title, so a banner unit registered under another name would get
        // the status section and not these buttons.
        if (nameString == "Banner") {
            Add::AddLabel(*factory, "Hide:");
            Add::AddButton(*factory, "Hide()",
                           {this, [log] {
                                log->LogSent("Called: Hide();");
                                // A controller that does not offer the banner interface leaves the
                                // press with its log line alone.
                                if (const auto banner = Controller().template As<IBannerController>())
                                    banner->Hide();
                            }});
            Add::AddButton(*factory, "Destroy()",
                           {this, [log] {
                                log->LogSent("Called: Destroy()");
                                if (const auto banner = Controller().template As<IBannerController>())
                                    banner->Destroy();
                            }});
        }
        factory->Add(logPanel->GetVisualElement());
        if (nameString != "Banner") {
            // The controller may be null here; the status section is then empty.
            status = std::make_unique<AdUnitControllerStatus<Result>>(*factory, controller);
            factory->Add(status->GetVisualElement());
        }
    }

    /// "(t=12.34s)", in real time.
    static std::string Time() { return "(t=" + base::ToFixed(base::Clock::RealTime(), 2) + "s)"; }
    // The branch is chosen at compile time, because WasRewarded need not exist on results that are
    // not rewarded.
    static std::string ShowResultLine(const std::string& unit, const Result& result) {
        if constexpr (std::is_base_of_v<IRewardedAdResult, Result>)
            return fmt::format("ShowResult Callback: {} WasRewarded:{} Result: {} {}", unit,
                               TrueOrFalse(result.WasRewarded), result.ToString(), Time());
        else
            return fmt::format("ShowResult Callback for {} Result: {} {}", unit, result.ToString(), Time());
    }

    std::string nameString;
    Ref<engine::elements::Foldout> foldout;
    std::shared_ptr<TesterGUI::IElementFactory> factory;
    // A reference, read only while building; the panel owns this tester and so outlives it in
    // normal use.
    AdvertisementsFoldout& source;
    // Must not be replaced once built, as the button handlers point into it.
    std::unique_ptr<AdUnitControllerLogFoldout<Result>> logPanel;
    std::unique_ptr<AdUnitControllerStatus<Result>> status;
};

} // namespace Halvern::Advertisements
