/*
 * Fills a panel that shows cross-promotion ads and asks whether they are available, using the
 * placement chosen in a dropdown. The buttons read the service and the placement when pressed, so
 * a new choice applies from the next press. An ad is followed before it is shown and then held by
 * the foldout, and its events reach the panel or the log through Report.
 */
#include "sdk/ads/testergui/CrossPromoTesterGUIFoldout.h"

#include "base/Log.h"
#include "sdk/core/Core.h"
#include "sdk/core/frame/ThreadUtility.h"
#include "sdk/crosspromo/CrossPromoConfigNode.h"
#include "sdk/crosspromo/ICrossPromoService.h"
#include "sdk/testergui/ElementFactoryExtensions.h"

namespace Halvern::CrossPromo {
namespace {

using Add = TesterGUI::ElementFactoryExtensions;

// The switch has no default; a value outside the enumeration falls through to the empty string.
const char* UnitName(AdUnit unit) {
    switch (unit) {
    case AdUnit::EmbeddedSquare:
        return "EmbeddedSquare";
    case AdUnit::Banner:
        return "Banner";
    case AdUnit::Interstitial:
        return "Interstitial";
    case AdUnit::Rewarded:
        return "Rewarded";
    case AdUnit::MoreGames:
        return "MoreGames";
    case AdUnit::InteractiveIcon:
        return "InteractiveIcon";
    }
    return "";
}

/// A line in the panel while it is on screen, and in the log. The web views may tell of an ad on their own thread.
void Report(const Ref<TesterGUI::IElementFactory>& panel, const std::string& text) {
    // The panel is tested inside the posted work and not before it, since it may go away before
    // the main thread gets there.
    ThreadUtility::ExecuteOnMainThread([panel, text] {
        if (panel)
            panel->LogResult(text);
        else
            base::LogInfo(text);
    });
}

/// Reports the ad's events, each under its own name after `prefix`.
void Follow(const base::Tracked* owner, IAd& ad, const std::string& prefix,
            const Ref<TesterGUI::IElementFactory>& panel) {
    // The pairs hold pointers to the ad's own events, so the handlers are added to the ad itself.
    // Each handler keeps its finished text, such as "[CrossPromoTesterGUI] Banner Shown".
    for (auto [event, name] : {std::pair(&ad.Shown, "Shown"), std::pair(&ad.ShowFailed, "ShowFailed"),
                               std::pair(&ad.Hidden, "Hidden"), std::pair(&ad.Clicked, "Clicked")})
        *event += Callback<>(owner, [panel, text = prefix + " " + name] { Report(panel, text); });
}

} // namespace

void CrossPromoTesterGUIFoldout::FillContent(TesterGUI::IElementFactory& factory) {
    // May be null; the handlers test it at each press, so the panel is still filled without the
    // service.
    service = Core::GetService<ICrossPromoService>();
    const Ref<TesterGUI::IElementFactory> panel(&factory);

    Add::AddLabel(factory, "Placement");
    std::vector<std::string> placements{"default", CrossPromoConfigNode::OfflineQueueName};
    if (const auto node = Core::Config()->GetConfigNode<CrossPromoConfigNode>(CrossPromoConfigNode::ConfigKey()))
        placements.insert(placements.end(), node->additionalQueues.begin(), node->additionalQueues.end());
    // Every fill goes back to "default", the first entry of the list, so a choice made in an
    // earlier fill does not carry over.
    placement = placements.front();
    Add::AddDropdownField(factory, "", {this, [this](const std::string& chosen) { placement = chosen; }}, placements);

    Add::AddLabel(factory, "Show ads");
    // Captures the factory by reference, which is enough because it is called only during this
    // fill. The button's handler outlives the fill and so copies the unit and the panel.
    const auto showButton = [&](AdUnit unit) {
        Add::AddButton(factory, fmt::format("Show {}", UnitName(unit)),
                       {this, [this, unit, panel] { ShowAd(unit, panel); }});
    };
    showButton(AdUnit::Rewarded);
    showButton(AdUnit::Interstitial);
    // Goes through ShowAd with the chosen placement. The button after it goes through ShowBanner,
    // which passes no placement, and only that banner can be hidden with HideBanner.
    showButton(AdUnit::Banner);
    Add::AddButton(factory, "Show Banner", {this, [this, panel] { ShowBanner(panel); }});
    Add::AddButton(factory, "HideBanner", {this, &CrossPromoTesterGUIFoldout::HideBanner});
    showButton(AdUnit::MoreGames);

    Add::AddLabel(factory, "Check availability");
    for (const AdUnit unit : {AdUnit::Rewarded, AdUnit::Interstitial, AdUnit::Banner, AdUnit::MoreGames})
        Add::AddButton(factory, fmt::format("Is Available {}", UnitName(unit)),
                       {this, [this, unit] {
                            // Without a service the answer is False, the same as for an ad that is
                            // not available.
                            const bool available = service && service->IsAdAvailable(unit, placement);
                            base::LogInfo("[CrossPromo] {} available? {}", UnitName(unit),
                                          available ? "True" : "False");
                        }});
}

void CrossPromoTesterGUIFoldout::ShowAd(AdUnit unit, const Ref<TesterGUI::IElementFactory>& panel) {
    const std::shared_ptr<IAd> ad = service ? service->GetAd(unit, placement) : nullptr;
    if (!ad) {
        base::LogInfo("no ad");
        return;
    }
    // The handlers are added before Show, so events raised during that call are reported too.
    Follow(this, *ad, fmt::format("[CrossPromoTesterGUI] {}", UnitName(unit)), panel);
    // Replaces the unit's previous ad and gives up this foldout's share of it; ads of other units
    // stay held.
    shown[unit] = ad;
    ad->Show();
}

void CrossPromoTesterGUIFoldout::ShowBanner(const Ref<TesterGUI::IElementFactory>& panel) {
    // The old banner is let go even when no new one comes, and HideBanner then only logs "No
    // Banner".
    banner = service ? service->GetAd(AdUnit::Banner) : nullptr;
    if (!banner) {
        Report(panel, "No banner");
        return;
    }
    Follow(this, *banner, "[CrossPromoTesterGUI] Banner", panel);
    banner->Show();
}

void CrossPromoTesterGUIFoldout::HideBanner() {
    if (banner)
        banner->Hide();
    else
        base::LogInfo("No Banner");
}

} // namespace Halvern::CrossPromo
