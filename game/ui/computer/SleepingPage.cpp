/*
 * Matches the active state of the page's entries to its visibility when showing begins and again
 * once it is hidden.
 */
#include "game/ui/computer/SleepingPage.h"

namespace game {

void SleepingPage::OnCreated() {
    ComputerPage::OnCreated();
    view->ShowBegan += {this, &SleepingPage::UpdateEntriesActive};
    view->Hidden += {this, &SleepingPage::UpdateEntriesActive};
}

void SleepingPage::UpdateEntriesActive() {
    for (const Ref<SceneObject>& entry : entriesParent->Children())
        entry->SetActive(view->IsVisible());
}

} // namespace game
