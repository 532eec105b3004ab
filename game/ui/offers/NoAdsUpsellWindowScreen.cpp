/*
 * Offers the purchase and lets the cancel control fade in over one second; either button closes
 * the window.
 */
#include "game/ui/offers/NoAdsUpsellWindowScreen.h"

#include "engine/tween/Tween.h"

namespace game {

void NoAdsUpsellWindowScreen::OnCreated() {
    BaseUIScreen::OnCreated();
    Bind(cancelGroup, "cancel");
    OnClick("buy", this, &NoAdsUpsellWindowScreen::OnAccept);
    OnClick("cancel", this, &NoAdsUpsellWindowScreen::OnCancel);
}

void NoAdsUpsellWindowScreen::Show() {
    BaseUIScreen::Show();
    // Reset at each showing, since the last fade left it fully opaque.
    cancelGroup->SetOpacity(0);
    engine::TweenTo(*cancelGroup, &Widget::Opacity, &Widget::SetOpacity, 1.0f, 1).SetUnscaled();
}

} // namespace game
