#pragma once

#include "engine/scene/Template.h"
#include "game/ui/hub/BaseUIScreen.h"

namespace game {

/// The quest categories as tabs, and the chosen one's quests as rows. Both are built anew at every refresh.
class QuestsScreen : public BaseUIScreen {
public:
    void Show() override;
    void Hide() override;
    void Refresh();
    /// Draws other quests, for gems.
    void NewQuests();
    void SetCurrentQuestsCategoryId(int id) { currentQuestsCategoryId = id; }

    void OnCreated() override;

    int currentQuestsCategoryId = -1; ///< -1 for none.

private:
    void BuildTabs();
    void BuildRows();
    Routine CountDown();

    Ref<SceneObject> questsCategoryTabsContainer, questsContainer, content;
    Ref<Label> newQuestsInfoText, newQuestsText;
    static constexpr double DoubleTapSeconds = 0.4;
    double lastNewQuests = -DoubleTapSeconds;
    Template questsCategoryTabTemplate{"templates/ui/QuestsCategoryTab"};
    Template questFrameTemplate{"templates/ui/QuestFrame"};
};

} // namespace game
