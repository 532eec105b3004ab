#pragma once

#include "game/core/Enums.h"
#include "game/core/Singleton.h"
#include "game/core/save/SaveRecords.h"

namespace engine {
class Widget;
}

namespace game {

class FollowingObject;
class PlayerObjective;

enum class ErrorHint { WrongPayment = 0, WrongChange = 1, ToMuchChange = 2, WrongChangeTooMuch = 3 };

/// Leads a new player through a list of steps, one at a time, and gives the hints of the first sales.
/// The save holds the index of the current step; a step's own progress starts over with the game.
class TutorialManager : public Singleton<TutorialManager> {
public:
    /// Goes in front of a warning in the message line.
    static constexpr std::string_view WrongColorPrefix = "<color=white>";

    static void Describe(TypeBuilder<TutorialManager>& type);

    /// The last step was completed.
    Event<> OnTutorialFinish;

    /// Takes the tutorial up where it was left.
    void ShowTutorial();
    bool IsTutorialFinished() const { return !CurrentStep(); }
    /// The box that the first step hands out whenever the world holds none of its product; none once that step is past.
    const CardboxRecord* StarterBox() const;
    /// The current step made progress, or is done.
    void NotifyObjetiveChanged();
    void CompleteCurrentStep();
    void UpdateTutorialLabels();

    /// The arrow keeps its distance from the target as that moves.
    void ShowTutorialArrow(Vec3 position, Ref<SceneObject> target);
    void HideArrow();
    /// The shift is from the parent's middle, in layout units with y up.
    void ShowGuiHand(Ref<SceneObject> parent, Vec2 shift, Vec3 rotation);
    void HideGuiHand();

    /// False, and nothing is shown, once the player has made the first sales.
    bool ShowInitialInteractionHint(InitialIteractionHint hint, bool left = false);
    /// It stays until another message replaces it.
    void ShowInteractionError(ErrorHint hint, bool left);

    void OnStarted() override;

private:
    /// None when the tutorial is over.
    Ref<PlayerObjective> CurrentStep() const;
    void RepairProgress();
    bool CanSkipCurrentStep() const;
    void ShowCurrent();
    Routine ShowCurrentAfterPause();
    void OnLanguageChanged();

    std::vector<Ref<PlayerObjective>> playerObjectives;
    CardboxRecord initialCardboxData;
    Template tutorialArrowTemplate;
    Ref<engine::Widget> guiHand;
    int checkoutsForHints = 2;

    Ref<FollowingObject> tutorialArrow;
    bool initialInteractionHints = true;
    bool tutorialVisible = false;
};

} // namespace game
