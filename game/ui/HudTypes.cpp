/*
 * Registers the types of the main interface: the screen manager and base screen, dialogs, shared
 * widgets, counters and controls, day-end screens, offers, settings and quests. Each goes in under
 * a string equal to its class name, and some name a second type with it. BaseUIScreen gets its own
 * entry here and serves as that second type in the computer and tutorial registrations too.
 */
#include "game/ui/HudTypes.h"

#include "base/types/TypeBuilder.h"
#include "game/ui/components/AnimatedButton.h"
#include "game/ui/components/LanguageSelect.h"
#include "game/ui/components/LoopingTweens.h"
#include "game/ui/components/ProgressBar.h"
#include "game/ui/components/RTLSwitcher.h"
#include "game/ui/components/RectInterpolatorBasedOnAspectRatio.h"
#include "game/ui/components/ToggleColorComponent.h"
#include "game/ui/components/UIButtonDisabler.h"
#include "game/ui/dayend/DayEndScreen.h"
#include "game/ui/dayend/DaySummaryScreen.h"
#include "game/ui/dayend/LevelUpWindowScreen.h"
#include "game/ui/dialogs/AcceptOrRejectGenericDialog.h"
#include "game/ui/dialogs/CTAMessagesView.h"
#include "game/ui/dialogs/MessageScreen.h"
#include "game/ui/dialogs/ModalWindowScreen.h"
#include "game/ui/dialogs/TimedMessageScreen.h"
#include "game/ui/dialogs/WaitingScreenSystem.h"
#include "game/ui/hub/BaseUIScreen.h"
#include "game/ui/hub/GameUIView.h"
#include "game/ui/hub/MainUIManager.h"
#include "game/ui/hub/WelcomeScreen.h"
#include "game/ui/hud/ActionButton.h"
#include "game/ui/hud/ActionsScreen.h"
#include "game/ui/hud/CalendarView.h"
#include "game/ui/hud/CurrencyCounters.h"
#include "game/ui/hud/HoldControl.h"
#include "game/ui/hud/ProductPreview.h"
#include "game/ui/hud/StoreLevelView.h"
#include "game/ui/hud/TopLeftView.h"
#include "game/ui/offers/ContextOfferScreen.h"
#include "game/ui/offers/IncomeBonusScreen.h"
#include "game/ui/offers/NoAdsUpsellWindowScreen.h"
#include "game/ui/quests/QuestFrame.h"
#include "game/ui/quests/QuestsCategoryTab.h"
#include "game/ui/quests/QuestsScreen.h"
#include "game/ui/settings/SettingsScreen.h"

namespace game {

// One call per type, with no loop or table, so a type left out is not caught by the compiler. The
// strings are literals: when a class is renamed, its string changes only if edited as well.
void RegisterHudTypes() {
    base::RegisterType<MainUIManager>("MainUIManager");
    // Registered alone, with no second type. The screens below that pass it as their second
    // argument refer to this same class.
    base::RegisterType<BaseUIScreen>("BaseUIScreen");
    // Goes with View and not with BaseUIScreen, unlike the screens that follow.
    base::RegisterType<GameUIView, View>("GameUIView");
    base::RegisterType<WelcomeScreen, BaseUIScreen>("WelcomeScreen");
    base::RegisterType<MessageScreen, BaseUIScreen>("MessageScreen");
    // Takes a single type, as ContextOfferScreen does further down; the ending of a name does not
    // tell which form an entry uses.
    base::RegisterType<TimedMessageScreen>("TimedMessageScreen");
    base::RegisterType<ModalWindowScreen, BaseUIScreen>("ModalWindowScreen");
    base::RegisterType<AcceptOrRejectGenericDialog, BaseUIScreen>("AcceptOrRejectGenericDialog");
    base::RegisterType<CTAMessagesView>("CTAMessagesView");
    // The single message has its own entry beside the view, although no include bears its name.
    base::RegisterType<CTAMessageEntryView>("CTAMessageEntryView");
    base::RegisterType<WaitingScreenSystem>("WaitingScreenSystem");
    base::RegisterType<ProgressBar>("ProgressBar");
    base::RegisterType<UIButtonDisabler>("UIButtonDisabler");
    base::RegisterType<ToggleColorComponent>("ToggleColorComponent");
    // The second type here is the general Button, so this entry is tied to neither the screens nor
    // the views.
    base::RegisterType<AnimatedButton, Button>("AnimatedButton");
    // The three tweens have no includes of their own names, but each is a separate type and needs
    // its own line.
    base::RegisterType<MaterialBlinkTween>("MaterialBlinkTween");
    base::RegisterType<RotationTween>("RotationTween");
    base::RegisterType<ScaleTween>("ScaleTween");
    base::RegisterType<LanguageSelect>("LanguageSelect");
    base::RegisterType<RTLSwitcher>("RTLSwitcher");
    base::RegisterType<RectInterpolatorBasedOnAspectRatio>("RectInterpolatorBasedOnAspectRatio");
    // From here to ProductPreview come the parts shown during play. ActionsScreen is the one among
    // them that passes BaseUIScreen; the rest are registered with one type.
    base::RegisterType<ActionButton>("ActionButton");
    base::RegisterType<ActionsScreen, BaseUIScreen>("ActionsScreen");
    base::RegisterType<CurrencyCounters>("CurrencyCounters");
    base::RegisterType<StoreLevelView>("StoreLevelView");
    base::RegisterType<CalendarView>("CalendarView");
    base::RegisterType<HoldControl>("HoldControl");
    base::RegisterType<TopLeftView>("TopLeftView");
    base::RegisterType<ProductPreview>("ProductPreview");
    base::RegisterType<DayEndScreen, BaseUIScreen>("DayEndScreen");
    base::RegisterType<DaySummaryScreen, BaseUIScreen>("DaySummaryScreen");
    base::RegisterType<LevelUpWindowScreen, BaseUIScreen>("LevelUpWindowScreen");
    base::RegisterType<IncomeBonusScreen, BaseUIScreen>("IncomeBonusScreen");
    base::RegisterType<ContextOfferScreen>("ContextOfferScreen");
    base::RegisterType<NoAdsUpsellWindowScreen, BaseUIScreen>("NoAdsUpsellWindowScreen");
    base::RegisterType<SettingsScreen, BaseUIScreen>("SettingsScreen");
    base::RegisterType<QuestsScreen, BaseUIScreen>("QuestsScreen");
    // The tab and the frame are registered with one type each, apart from the QuestsScreen above,
    // which passes BaseUIScreen.
    base::RegisterType<QuestsCategoryTab>("QuestsCategoryTab");
    base::RegisterType<QuestFrame>("QuestFrame");
}

} // namespace game
