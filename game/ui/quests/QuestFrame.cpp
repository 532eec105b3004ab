/*
 * Fills one quest row from the Quest and the state that QuestsManager keeps, and claims the reward
 * on a click. Init must run first: it stores the id and reward that ObtainReward passes on, and
 * binds the button that ShowObtained switches.
 */
#include "game/ui/quests/QuestFrame.h"

#include "base/text/Numbers.h"
#include "game/core/quests/QuestsManager.h"
#include "game/ui/Wording.h"

namespace game {

namespace {

std::string ProgressText(float progress, float target) {
    // Both numbers get two decimals as soon as one of them has a fraction: 3 of 10 is formatted
    // without decimals, 2.5 of 10 with two on each side.
    const int decimals = progress == std::floor(progress) && target == std::floor(target) ? 0 : 2;
    return DeviceNumber(progress, decimals) + "/" + DeviceNumber(target, decimals);
}

} // namespace

void QuestFrame::Init(const Quest& quest, int number) {
    questId = quest.id;
    reward = quest.reward;
    Bind(obtainRewardButton, "obtain");
    OnClick("obtain", this, &QuestFrame::ObtainReward);

    const auto quests = QuestsManager::Instance();
    const float progress = quests->GetQuestCompletedTargetsAmount_DB(questId);
    const bool completed = quests->GetQuestIsCompleted_DB(questId, quest.targetsAmount);
    Named<Label>(Object(), "number")->SetText(fmt::format("{} {}", Localized("TASK"), number));
    Named<Image>(Object(), "icon")->SetPicture(quest.icon);
    Named<Label>(Object(), "description")
        ->SetText(Localized(quest.descriptionKey) + ": " + ProgressText(progress, quest.targetsAmount));
    Named<Label>(Object(), "reward")->SetText(DollarText(reward));
    Named<SceneObject>(Object(), "highlight")->SetActive(completed);
    obtainRewardButton->SetButton(completed);
    // An obtained mark counts only while the quest is also completed.
    ShowObtained(completed && quests->GetQuestIsRewardObtained_DB(questId));
}

void QuestFrame::ObtainReward() {
    QuestsManager::Instance()->ObtainReward(questId, reward);
    ShowObtained(true);
}

void QuestFrame::ShowObtained(bool obtained) {
    obtainRewardButton->Object().SetActive(!obtained);
    Named<SceneObject>(Object(), "check")->SetActive(obtained);
}

} // namespace game
