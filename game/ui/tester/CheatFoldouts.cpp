/*
 * Fills the tester panels with buttons that call straight into the game's managers. Most buttons
 * go through AddButton, which deduces the manager type from the lambda's parameter and leaves the
 * lookup to With at the moment of the press. Panels can therefore be built before the managers
 * exist. The time scale buttons, the save wipe and the social network buttons take their own
 * paths, because they need a fixed key, a strict order of steps or an SDK service instead.
 */
#include "game/ui/tester/CheatFoldouts.h"

#include "base/Log.h"
#include "engine/storage/Preferences.h"
#include "game/core/clock/GameTimeManager.h"
#include "game/core/economy/StoreLevelManager.h"
#include "game/core/flow/GameManager.h"
#include "game/core/save/DataSaver.h"
#include "game/ui/ads/InGameAdsManager.h"
#include "game/ui/giftbox/GiftBoxManager.h"
#include "game/ui/hub/MainUIManager.h"
#include "game/ui/offers/NoAdsUpsellWindowScreen.h"
#include "game/ui/rateus/RateUsManager.h"
#include "game/ui/rateus/RateUsWindowScreen.h"
#include "sdk/core/Core.h"
#include "sdk/services/social/IFacebookService.h"
#include "sdk/testergui/ElementFactoryExtensions.h"

namespace Halvern::TesterGUI::ORBKIT {

namespace {

using Add = ElementFactoryExtensions;

/// Runs the action on the manager's instance, or logs that there is none.
template <class Manager>
void With(const char* name, const std::function<void(Manager&)>& action) {
    // The instance is held in a Ref while the action runs. The name serves only the log line; the
    // lookup itself goes by the template type.
    if (const Ref<Manager> manager = Manager::Instance())
        action(*manager);
    else
        base::LogError("{}.Instance is null", name);
}

/// The manager that an action takes, from its one parameter.
template <class Action>
struct ManagerOf : ManagerOf<decltype(&Action::operator())> {};
// For a lambda taking GameManager&, the call operator has the type void (Lambda::*)(GameManager&)
// const, which matches here and gives Type = GameManager. An action that is mutable, generic,
// noexcept or returns a value does not match and fails to compile.
template <class Lambda, class Manager>
struct ManagerOf<void (Lambda::*)(Manager&) const> {
    using Type = Manager;
};

// Wraps an action on a manager into the parameterless callback that the factory takes. The action
// is copied into the callback, but managerName is kept as a bare pointer, so it must point to text
// that lives as long as the button, such as a string literal.
template <class Action>
void AddButton(IElementFactory& factory, const char* text, const char* managerName, Action action) {
    using Manager = typename ManagerOf<Action>::Type;
    Add::AddButton(factory, text, {[managerName, action] { With<Manager>(managerName, action); }});
}

void SetTimeScaleFactor(float factor) {
    With<game::GameTimeManager>("GameTimeManager", [factor](game::GameTimeManager& clock) {
        // Removing the old factor first makes the new one replace it. Pressing 60x and then 10x
        // gives 10, not 600. Modifiers under other keys are untouched, so a screen that holds the
        // clock at 0 still keeps it stopped.
        clock.RemoveTimeScaleModifier(SimpleCheatsFoldout::TimeScaleKey());
        clock.AddTimeScaleModifier(SimpleCheatsFoldout::TimeScaleKey(), factor);
    });
}

} // namespace

const void* SimpleCheatsFoldout::TimeScaleKey() {
    // Only the address matters. A function's static has one address for the whole run, shared with
    // no other object, so it cannot clash with screens that use their own address as key.
    static const char key = 0;
    return &key;
}

void SimpleCheatsFoldout::FillContent(IElementFactory& factory) {
    using game::GameManager, game::StoreLevelManager, game::GameTimeManager, game::TimeOfDayType;
    // These are the names that With logs when an instance is missing. The pointers are copied into
    // the callbacks and stay valid after this method returns, because they point to literals.
    constexpr const char* Game = "GameManager";
    constexpr const char* Level = "StoreLevelManager";
    constexpr const char* Clock = "GameTimeManager";
    AddButton(factory, "Add Cash (5K)", Game, [](GameManager& game) { game.IncreaseDollars(5000); });
    AddButton(factory, "Add Cash (50K)", Game, [](GameManager& game) { game.IncreaseDollars(50000); });
    AddButton(factory, "Remove Cash (5K)", Game, [](GameManager& game) { game.DecreaseDollars(5000); });
    AddButton(factory, "Add Energy (100)", Game, [](GameManager& game) { game.IncreasePremium(100); });
    AddButton(factory, "Add Energy (1K)", Game, [](GameManager& game) { game.IncreasePremium(1000); });
    AddButton(factory, "Remove Energy (100)", Game, [](GameManager& game) { game.DecreasePremium(100); });
    AddButton(factory, "Add Exp (1)", Level, [](StoreLevelManager& level) { level.AddExp(1); });
    AddButton(factory, "Add Exp (5)", Level, [](StoreLevelManager& level) { level.AddExp(5); });
    AddButton(factory, "Add Exp (10)", Level, [](StoreLevelManager& level) { level.AddExp(10); });
    const std::pair<const char*, TimeOfDayType> times[] = {{"Set Morning", TimeOfDayType::Morning},
                                                           {"Set Noon", TimeOfDayType::Noon},
                                                           {"Set Afternoon", TimeOfDayType::Afternoon},
                                                           {"Set Night", TimeOfDayType::Night}};
    // The table is a local and is gone by the time a button is pressed, so each lambda copies its
    // own entry's value instead of referring to the table.
    for (const auto& [text, type] : times)
        AddButton(factory, text, Clock, [type](GameTimeManager& clock) { clock.DebugSetTimeOfDayType(type); });
    const std::pair<const char*, float> speeds[] = {
        {"Time Scale 60x", 60.0f}, {"Time Scale 10x", 10.0f}, {"Time Scale 1x", 1.0f}};
    // These use the factory's plain button, since SetTimeScaleFactor finds the clock itself and
    // the lambda has no manager parameter to deduce from. Choosing 1x does not remove the modifier
    // but leaves one with factor 1, which changes nothing.
    for (const auto& [text, factor] : speeds)
        Add::AddButton(factory, text, {[factor] { SetTimeScaleFactor(factor); }});
    // The window is reached through GameManager's UI manager, so GameManager is the instance that
    // is checked and named in the log.
    AddButton(factory, "No Ads Upsell", Game,
              [](GameManager& game) { game.MainUIManager()->noAdsUpsellWindowScreen->Show(); });
    AddButton(factory, "Reset Interstitial Shown", "DataSaver",
              [](game::DataSaver& saver) { saver.SetInterstitialsShown(0); });
    AddButton(factory, "Show Rate Us", Game,
              [](GameManager& game) { game.MainUIManager()->rateUsWindowScreen->Show(); });
    AddButton(factory, "Reset Rate Us", "RateUsManager", [](game::RateUsManager& rateUs) { rateUs.DebugForceClear(); });
    AddButton(factory, "Reset Shop Level Notifications", Level,
              [](StoreLevelManager& level) { level.DebugResetNotificationsLevel(); });
}

void GiftBoxCheatsFoldout::FillContent(IElementFactory& factory) {
    using game::GiftBoxManager;
    constexpr const char* Gifts = "GiftBoxManager";
    AddButton(factory, "Spawn Initial Gift Box", Gifts, [](GiftBoxManager& gifts) { gifts.SpawnInitialGiftBox(); });
    AddButton(factory, "Spawn Random Gift Box", Gifts, [](GiftBoxManager& gifts) { gifts.SpawnRandomGiftBox(); });
    AddButton(factory, "Despawn Active Gift Box", Gifts, [](GiftBoxManager& gifts) { gifts.DespawnActiveGiftBox(); });
    AddButton(factory, "Reset Data", Gifts, [](GiftBoxManager& gifts) { gifts.DebugResetData(); });
    AddButton(factory, "Log Data", Gifts, [](GiftBoxManager& gifts) { gifts.DebugLogData(); });
}

void ClearSaveData::FillContent(IElementFactory& factory) {
    // Clear is static, so the button holds no pointer to this panel and works on after the panel
    // is gone.
    Add::AddButton(factory, "Clear Save Data", {&Clear});
}

void ClearSaveData::Clear() {
    // Stopped first, so that no checkout, nightfall, delayed save or focus loss writes the progress back.
    if (const Ref<game::DataSaver> saver = game::DataSaver::Instance())
        saver->StopSavingUntilRestart();
    // A static call, as is the cloud wipe below, so the stored progress is removed even when no
    // DataSaver or GameManager is running. Only the steps that hold back a live object depend on
    // an instance.
    game::DataSaver::ClearLocalSave();
    if (const Ref<game::GameManager> game = game::GameManager::Instance())
        game->SetBlockSavingOnLostFocus(true);
    game::DataSaver::ClearCloudSave();
    engine::Preferences::DeleteAll();
    // Follows DeleteAll so that the emptied preferences are what gets written. Settings kept there
    // by any other part of the game go too, not just the progress.
    engine::Preferences::Save();
    base::LogWarning("Progress has been cleared. Restart the application");
}

void GadsmeFoldout::FillContent(IElementFactory& factory) {
    using game::InGameAdsManager;
    // This label is only what the log shows; the instance is looked up as InGameAdsManager, the
    // type in the lambdas below.
    constexpr const char* Ads = "GadsmeManager";
    AddButton(factory, "Log IsSystemOn", Ads, [](InGameAdsManager& ads) {
        base::LogInfo("GadsmeManager.Instance.IsSystemOn: {}", ads.IsSystemOn() ? "True" : "False");
    });
    AddButton(factory, "Force Init", Ads, [](InGameAdsManager& ads) { ads.DebugForceInitialize(); });
    AddButton(factory, "Turn On", Ads, [](InGameAdsManager& ads) { ads.DebugTurnOn(); });
    AddButton(factory, "Turn Off", Ads, [](InGameAdsManager& ads) { ads.DebugTurnOff(); });
    AddButton(factory, "Log Level Debug", Ads, [](InGameAdsManager& ads) { ads.DebugLogLevelDebug(); });
    AddButton(factory, "Set Level Debug", Ads, [](InGameAdsManager& ads) { ads.DebugSetLevelDebug(); });
    AddButton(factory, "Set Level Warning", Ads, [](InGameAdsManager& ads) { ads.DebugSetLevelWarning(); });
    AddButton(factory, "Set Level Error", Ads, [](InGameAdsManager& ads) { ads.DebugSetLevelError(); });
}

} // namespace Halvern::TesterGUI::ORBKIT

namespace Halvern::Facebook {

void FacebookSDKFoldout::FillContent(TesterGUI::IElementFactory& factory) {
    using Add = TesterGUI::ElementFactoryExtensions;
    Add::AddLabel(factory, "Hello World!");
    Add::AddButton(factory, "Log in", {[] {
                       // The service is looked up anew at each press. When there is none, the
                       // press does nothing and logs nothing, unlike the manager buttons above.
                       // The login's outcome arrives later through the callback, which captures
                       // nothing and so does not depend on the panel.
                       if (const auto social = Core::GetService<IFacebookService>())
                           social->FacebookLogin(
                               {FacebookLoginPermissions::GamingProfile, FacebookLoginPermissions::PublicProfile},
                               {[](const LoginResult& result) {
                                   base::LogInfo("Result of Facebook Login:\n{}", result.ToString());
                               }});
                   }});
    Add::AddButton(factory, "Log out", {[] {
                       if (const auto social = Core::GetService<IFacebookService>())
                           social->FacebookLogout();
                   }});
    Add::AddButton(factory, "Send test event", {[] {
                       if (const auto social = Core::GetService<IFacebookService>())
                           social->LogEvent("Test event");
                   }});
}

} // namespace Halvern::Facebook
