/*
 * Show activates the object if needed and looks up the view when it is still missing, so it does
 * not depend on OnCreated having run; Hide without a view does nothing.
 */
#include "game/ui/hub/BaseUIScreen.h"

namespace game {

void BaseUIScreen::OnCreated() {
    view = Object().Get<View>();
}

void BaseUIScreen::Show() {
    if (!Object().IsActive())
        Object().SetActive(true);
    if (!view)
        view = Object().Get<View>();
    view->Show();
}

void BaseUIScreen::Hide() {
    if (view)
        view->Hide();
}

} // namespace game
