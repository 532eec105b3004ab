/*
 * Fills a tester panel with the histories of the three trackers, buttons that feed them dummy ad
 * events, and the additional attribution data. The buttons call the same methods as real ads do,
 * so their events reach the services and change the stored totals.
 */
#include "sdk/revenue/BusinessLogicFoldout.h"

#include "sdk/revenue/BusinessLogicService.h"
#include "sdk/testergui/ElementFactoryExtensions.h"

namespace Halvern::BusinessLogic::TesterGUIFoldouts {

void BusinessLogicFoldout::FillContent(TesterGUI::IElementFactory& factory) {
    using Add = TesterGUI::ElementFactoryExtensions;
    const Ref<BusinessLogicService> service = Core::GetService<IBusinessLogicService>().As<BusinessLogicService>();
    RevenueRules* rules = service ? service->Trackers() : nullptr;
    // Without a running service or its trackers, the panel stays empty and has no buttons.
    if (!rules)
        return;
    factory.Add(rules->impressions.history.GetVisualElement(factory));
    factory.Add(rules->analytics.history.GetVisualElement(factory));
    factory.Add(rules->purchases.history.GetVisualElement(factory));

    // The buttons find the trackers again, as the service may have restarted since.
    const auto trackers = [] {
        // The result can be null at any press, so each button checks it before use.
        const auto running = Core::GetService<IBusinessLogicService>().As<BusinessLogicService>();
        return running ? running->Trackers() : nullptr;
    };
    // Each press adds 0.1 dollars to the lifetime total and may cross thresholds. double(0.1f)
    // equals the .1f in the threshold lists exactly, whereas a plain 0.1 is slightly smaller.
    Add::AddButton(factory, "Track Ad Impression", [trackers] {
        if (RevenueRules* found = trackers())
            found->impressions.TrackAdImpression(
                {"Custom", "TesterGUI", double(0.1f), "TesterGUI", "TesterGUI", "TesterGUI"});
    });
    Add::AddButton(factory, "Track Dummy Ad Fill", [trackers] {
        if (RevenueRules* found = trackers())
            found->analytics.TrackAdFill("dummy_ad");
    });
    // "dummy_ad" is not "rewarded", so this sends "ad" without "ad_video".
    Add::AddButton(factory, "Track Dummy Ad Display", [trackers] {
        if (RevenueRules* found = trackers())
            found->analytics.TrackAdDisplay("dummy_ad", "dummy_placement");
    });
    Add::AddButton(factory, "Track Dummy Ad Fail", [trackers] {
        if (RevenueRules* found = trackers())
            found->analytics.TrackAdFail("dummy_ad", "dummy_placement");
    });

    const auto additional = Add::AddSubFactory(factory, "Additional Data");
    // Read once, while the panel is filled; data that arrives later does not appear until it is
    // filled again.
    for (const auto& [key, value] : AttributionLogicService::GetAdditionalData())
        Add::AddCopiableValue(*additional, key, value);
}

} // namespace Halvern::BusinessLogic::TesterGUIFoldouts
