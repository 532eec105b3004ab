#pragma once

#include "game/ui/Widgets.h"
#include "game/ui/components/UIButtonDisabler.h"

namespace game {

struct Quest;

/// One quest with its progress and reward.
class QuestFrame : public Presenter {
public:
    /// The number is counted from 1.
    void Init(const Quest& quest, int number);
    void ObtainReward();

private:
    void ShowObtained(bool obtained);

    Ref<UIButtonDisabler> obtainRewardButton;
    int questId = 0;
    int reward = 0;
};

} // namespace game
