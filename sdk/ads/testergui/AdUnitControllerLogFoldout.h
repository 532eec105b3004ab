#pragma once

#include "base/Clock.h"
#include "sdk/ads/AdLog.h"
#include "sdk/ads/IAdUnitController.h"
#include "sdk/testergui/IElementFactory.h"
#include "sdk/testergui/foldouts/LogFoldout.h"

namespace Halvern::Advertisements {

inline const char* TrueOrFalse(bool value) {
    return value ? "True" : "False";
}

/// The live log of one ad unit's controller events, inside the unit's section. It takes no lines while that section,
/// or the panel around it, is shut.
template <class Result>
class AdUnitControllerLogFoldout {
public:
    /// `factory` is that of the unit's section.
    AdUnitControllerLogFoldout(std::shared_ptr<TesterGUI::IElementFactory> factory, bool open) : factory(factory) {
        log = TesterGUI::Foldouts::LogFoldout::Create(*factory, "", open);
        log->SetCapacity(std::numeric_limits<int>::max());
    }

    /// Writes a line for each event of the controller, for as long as the log is on screen.
    void Follow(IAdUnitController<Result>& controller) {
        // The handlers hold what they write to, and go with the log's section.
        const auto received = [log = log, factory = factory](const char* text) {
            return Callback<>(log.Get(), [log, factory, text] { Write(log, *factory, Incoming(text)); });
        };
        controller.Ready += received("Ready event");
        controller.Showing += received("Showing event");
        controller.Clicked += received("Clicked event");
        controller.WillShow += received("WillShow event");
        controller.ShowFailed += received("ShowFailed event");
        controller.PrepareFailed += received("PrepareFailed event");
        controller.Finished += Callback<const Result&>(log.Get(), [log = log, factory = factory](const Result& result) {
            const std::string provider(result.ProviderType ? result.ProviderType->ShortName() : "");
            if constexpr (std::is_base_of_v<IRewardedAdResult, Result>)
                Write(log, *factory,
                      Incoming(fmt::format("Finished Success:{} Rewarded:{} Clicked:{} \n{}",
                                           TrueOrFalse(result.WasSuccess), TrueOrFalse(result.WasRewarded),
                                           TrueOrFalse(result.WasClicked), provider)));
            else
                Write(log, *factory,
                      Incoming(fmt::format("Finished Success:{} Clicked:{}  \n{}", TrueOrFalse(result.WasSuccess),
                                           TrueOrFalse(result.WasClicked), provider)));
        });
    }

    engine::elements::Element& GetVisualElement() { return log->GetVisualElement(); }
    void LogIncoming(const std::string& text) { Write(log, *factory, Incoming(text)); }
    void LogSent(const std::string& text) { Write(log, *factory, TesterGUI::Foldouts::LogFoldout::RightArrow + text); }

private:
    static std::string Incoming(const std::string& text) { return TesterGUI::Foldouts::LogFoldout::LeftArrow + text; }
    /// Only while the unit's section and the panel are open.
    static void Write(const Ref<TesterGUI::Foldouts::LogFoldout>& log, const TesterGUI::IElementFactory& factory,
                      const std::string& line) {
        if (log && factory.IsBranchExpanded())
            log->Log(line);
    }

    std::shared_ptr<TesterGUI::IElementFactory> factory;
    Ref<TesterGUI::Foldouts::LogFoldout> log;
};

} // namespace Halvern::Advertisements
