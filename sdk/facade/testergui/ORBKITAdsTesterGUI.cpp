/*
 * Each button makes one static call on the facade, so pressing it takes the same path as a game's
 * call, including the no-ads switch for showing and hiding.
 */
#include "sdk/facade/testergui/ORBKITAdsTesterGUI.h"

#include "base/text/Numbers.h"
#include "sdk/facade/ORBKIT.h"
#include "sdk/testergui/ElementFactoryExtensions.h"

namespace Halvern::TesterGUI::ORBKIT {

using Add = ElementFactoryExtensions;
using Facade = Quenmark::Swiftplay::ORBKIT;

namespace {

constexpr char Placement[] = "default";

} // namespace

void ORBKITAdsTesterGUI::FillContent(IElementFactory& factory) {
    Add::AddButton(factory, "Show Rewarded Video", [] { Facade::ShowRewarded(Placement); });
    Add::AddButton(factory, "Show Interstitial", [] { Facade::ShowInterstitial(Placement); });
    // Uses the facade's default banner placement, not the one above.
    Add::AddButton(factory, "Show Banner", [] { Facade::ShowBanner(); });
    Add::AddButton(factory, "Hide Banner", [] { Facade::HideBanner(); });
    Add::AddLabel(factory, "IsReady");
    // The answer goes to the log. Asking may also start preparing an ad, so a later press can give
    // another answer.
    Add::AddButton(factory, "Is Rewarded ready",
                   [] { base::LogInfo(base::ToText(Facade::IsRewardedReady(Placement, false))); });
    Add::AddButton(factory, "Is Interstitial ready",
                   [] { base::LogInfo(base::ToText(Facade::IsInterstitialReady(Placement))); });
}

} // namespace Halvern::TesterGUI::ORBKIT
