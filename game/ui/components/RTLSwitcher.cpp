/*
 * Follows the selected locale and passes the text direction to the label only when it changes,
 * starting from left to right.
 */
#include "game/ui/components/RTLSwitcher.h"

namespace game {

void RTLSwitcher::OnStarted() {
    label = Object().Get<Label>();
    engine::Localisation::LocaleChanged() += {this, &RTLSwitcher::OnLocaleChanged};
    OnLocaleChanged(engine::Localisation::Selected());
}

void RTLSwitcher::SetRTL(bool flag) {
    if (label && std::exchange(rtl, flag) != flag)
        label->SetRightToLeft(flag);
}

} // namespace game
