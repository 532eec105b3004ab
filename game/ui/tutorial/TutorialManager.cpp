/*
 * Drives the tutorial from an index kept in the save. ShowTutorial first repairs that index, then
 * activates the current step or skips it. A step reports back through NotifyObjetiveChanged, which
 * refreshes the label and, once the step is complete, cleans it up, advances the index and starts
 * the next one after a pause. An index outside the list means that the tutorial is finished. The
 * arrow, the pointing hand and the hints of the first sales are served from here too.
 */
#include "game/ui/tutorial/TutorialManager.h"

#include "engine/ui/Widget.h"
#include "game/core/LocalizationManager.h"
#include "game/core/catalogue/GeneralProduct.h"
#include "game/core/flow/GameManager.h"
#include "game/core/flow/Hub.h"
#include "game/core/save/DataSaver.h"
#include "game/store/behaviours/Motions.h"
#include "game/store/cardboxes/CardboxGeneral.h"
#include "game/store/sound/SoundEngine.h"
#include "game/store/world/Environment.h"
#include "game/store/world/Supermarket.h"
#include "game/ui/Wording.h"
#include "game/ui/analytics/AnalyticsManager.h"
#include "game/ui/tutorial/PlayerObjective.h"

namespace game {
namespace {

constexpr std::array InitialHints{"HINT_TAP_PRODUCT", "HINT_TAP_MONEY",     "HINT_TAP_CARD",
                                  "HINT_GIVE_CHANGE", "HINT_ENTER_PAYMENT", "HINT_SET_PRICE"};
// Indexed by the value of ErrorHint, so the order must match the enum: WrongChange is 1 and picks
// HINT_NOT_ENOUGH.
constexpr std::array ErrorHints{"HINT_WRONG_PAYMENT", "HINT_NOT_ENOUGH", "HINT_CANNOT_MORE", "HINT_CHANGE_TOO_MUCH"};

constexpr std::string_view StarterBoxStep = "TUTORIAL_NEW_0";
/// These only see to it that there is something to sell.
constexpr std::array<std::string_view, 2> StockingSteps{"TUTORIAL_8", "TUTORIAL_9"};
// An index into playerObjectives, unlike the keys above. Adding or removing a step before it means
// changing this number too.
constexpr int FirstStepWithoutWoodenBox = 8;
constexpr float PauseBetweenSteps = 0.5f;

bool HasCardboxOf(int productId) {
    return std::ranges::any_of(Environment::Instance()->GetAllCardboxes(), [&](const Ref<CardboxGeneral>& box) {
        // Boxes without product data are passed over.
        return box->GetProductData() && box->GetProductData()->ProductId() == productId;
    });
}

} // namespace

void TutorialManager::Describe(TypeBuilder<TutorialManager>& type) {
    type.Field("playerObjectives", &TutorialManager::playerObjectives)
        .Field("initialCardboxData", &TutorialManager::initialCardboxData)
        .Field("tutorialArrowTemplate", &TutorialManager::tutorialArrowTemplate)
        .Field("guiHand", &TutorialManager::guiHand)
        .Field("checkoutsForHints", &TutorialManager::checkoutsForHints);
}

void TutorialManager::OnStarted() {
    LocalizationManager::LanguageDidChanged() += {this, &TutorialManager::OnLanguageChanged};
}

void TutorialManager::OnLanguageChanged() {
    LogInfo("Locale changed ");
    // Before the first step is shown, a refresh would bring the message up too early.
    if (tutorialVisible)
        UpdateTutorialLabels();
}

Ref<PlayerObjective> TutorialManager::CurrentStep() const {
    const int index = DataSaver::Instance()->GetTutorialStep();
    // With 12 steps the indices 0 to 11 are valid; completing the last one stores 12, which yields
    // null and so ends the tutorial.
    return index >= 0 && index < std::ssize(playerObjectives) ? playerObjectives[index] : nullptr;
}

const CardboxRecord* TutorialManager::StarterBox() const {
    const Ref<PlayerObjective> step = CurrentStep();
    return step && step->GetStepKey() == StarterBoxStep ? &initialCardboxData : nullptr;
}

void TutorialManager::ShowTutorial() {
    RepairProgress();
    if (IsTutorialFinished())
        return;
    if (CanSkipCurrentStep())
        CompleteCurrentStep();
    else
        ShowCurrent();
}

void TutorialManager::RepairProgress() {
    Environment& world = *Environment::Instance();
    // Without a wooden box fixture the steps before this index are passed over: a save at step 3
    // continues at 8. They get no HandleDone, sound or punch.
    if (DataSaver::Instance()->GetTutorialStep() < FirstStepWithoutWoodenBox &&
        !world.GetSupermarket()->HasCupboardOfType(StorageType::WoodenBox))
        DataSaver::Instance()->SetTutorialStep(FirstStepWithoutWoodenBox);

    // Comes after the index is repaired, as StarterBox depends on the current step. The search for
    // an existing box keeps a reload from handing out a second one.
    if (StarterBox() && !HasCardboxOf(initialCardboxData.ProductTypeId))
        world.SpawnCardbox(initialCardboxData);
}

// Needs an unfinished tutorial, since the current step is used without a check; callers test
// IsTutorialFinished first.
bool TutorialManager::CanSkipCurrentStep() const {
    return std::ranges::count(StockingSteps, CurrentStep()->GetStepKey()) > 0 &&
           !Environment::Instance()->GetSupermarket()->GetAvailableProducts().empty();
}

void TutorialManager::ShowCurrent() {
    if (IsTutorialFinished())
        return;
    tutorialVisible = true;
    // May complete the step in the call, which runs NotifyObjetiveChanged before this returns. The
    // current step is therefore looked up again below instead of being kept in a variable.
    CurrentStep()->SetActive();
    // A step whose condition holds already has just moved the tutorial on.
    if (IsTutorialFinished())
        return;
    UpdateTutorialLabels();
    AnalyticsManager::ReportTutorial(DataSaver::Instance()->GetTutorialStep());
}

Routine TutorialManager::ShowCurrentAfterPause() {
    // During the pause the next step is already current in the save but not yet active, so it has
    // not subscribed to anything.
    co_await Seconds(PauseBetweenSteps);
    ShowCurrent();
}

void TutorialManager::UpdateTutorialLabels() {
    const Ref<PlayerObjective> step = CurrentStep();
    if (!step)
        return;
    // A step without a text leaves the previous message standing.
    if (const std::string description = step->GetDesctiption(); !description.empty())
        Hub().ShowTutorialMessage(Localized(step->IsTutorialObjective() ? "TUTORIAL_TITLE" : "TUTORIAL_OBJECTIVE"),
                                  description);
}

void TutorialManager::CompleteCurrentStep() {
    CurrentStep()->Complete();
    NotifyObjetiveChanged();
}

void TutorialManager::NotifyObjetiveChanged() {
    // Done for mere progress as well, which is how a running count such as that of the checkouts
    // stays up to date.
    UpdateTutorialLabels();
    const Ref<PlayerObjective> step = CurrentStep();
    if (!step || !step->IsCompleted())
        return;
    SoundEngine::Instance()->PlayClip(GameplayEffect::TUTORIAL_DONE);
    Hub().PunchTutorial();
    // Runs before the index moves on, while this step is still the current one. The local
    // reference keeps hold of it after that.
    step->HandleDone();
    DataSaver::Instance()->IncreaseTutorialStep();

    if (IsTutorialFinished()) {
        Hub().HideTutorial();
        OnTutorialFinish();
    } else if (CanSkipCurrentStep()) {
        // Calls back into this method, so several skippable steps in a row are finished in one go.
        // Each gets HandleDone without ever having been activated.
        CompleteCurrentStep();
    } else {
        ShowCurrentAfterPause();
    }
}

void TutorialManager::ShowTutorialArrow(Vec3 position, Ref<SceneObject> target) {
    // One arrow is created on first use and then reused; HideArrow only deactivates it.
    if (!tutorialArrow)
        tutorialArrow = tutorialArrowTemplate.Instantiate<FollowingObject>(position, {}, Object());
    tutorialArrow->Object().SetPosition(position);
    tutorialArrow->Object().SetActive(true);
    tutorialArrow->SetFollowed(target);
}

void TutorialManager::HideArrow() {
    if (tutorialArrow)
        tutorialArrow->Object().SetActive(false);
}

void TutorialManager::ShowGuiHand(Ref<SceneObject> parent, Vec2 shift, Vec3 rotation) {
    // The parent is set first because the anchored position below is relative to it.
    guiHand->Object().SetParent(parent, false);
    guiHand->Object().SetActive(true);
    guiHand->SetLayout({.anchoredPosition = shift, .sizeDelta = guiHand->Size()});
    guiHand->Object().SetLocalRotation(Quat::Euler(rotation));
}

void TutorialManager::HideGuiHand() {
    guiHand->Object().SetActive(false);
    // Returns the hand to the manager's own object, so it no longer hangs below the parent it was
    // lent to.
    guiHand->Object().SetParent(Object(), false);
}

bool TutorialManager::ShowInitialInteractionHint(InitialIteractionHint hint, bool left) {
    // With a limit of 2, hints appear at 0 and 1 checkouts and stop at 2. The flag is not set
    // back, so they stay off for this run.
    if (DataSaver::Instance()->GetCheckouts() >= checkoutsForHints)
        initialInteractionHints = false;
    if (initialInteractionHints)
        GameManager::Instance()->ShowInfoMessage(Localized(InitialHints.at(std::size_t(hint))), left);
    return initialInteractionHints;
}

void TutorialManager::ShowInteractionError(ErrorHint hint, bool left) {
    GameManager::Instance()->ShowErrorMessage(Localized(ErrorHints.at(std::size_t(hint))), left, 0);
}

} // namespace game
