/*
 * Keeps a set of distinct callers: the first to enter shows the overlay, and the last to leave
 * hides it.
 */
#include "game/ui/dialogs/WaitingScreenSystem.h"

#include "game/core/flow/Hub.h"
#include "game/ui/hub/MainUIManager.h"

namespace game {

void WaitingScreenSystem::Show(const Caller& caller) {
    callers.insert(caller);
    if (callers.size() == 1)
        Hub().waitingView->Show();
}

void WaitingScreenSystem::Hide(const Caller& caller) {
    // A caller that is not in the set erases nothing and so hides nothing.
    if (callers.erase(caller) && callers.empty())
        Hub().waitingView->Hide();
}

} // namespace game
