#pragma once

#include "game/ui/hub/BaseUIScreen.h"

namespace game {

/// Proposes the game without ads. The purchase belongs to a bank entry on the accept button.
class NoAdsUpsellWindowScreen : public BaseUIScreen {
public:
    void Show() override;
    void OnAccept() { Hide(); }
    void OnCancel() { Hide(); }

    void OnCreated() override;

private:
    Ref<Widget> cancelGroup;
};

} // namespace game
