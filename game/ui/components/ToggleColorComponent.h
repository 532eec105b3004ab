#pragma once

#include "game/ui/Widgets.h"

namespace game {

/// Gives an image one of two colours, following the toggle on its object.
class ToggleColorComponent : public Component {
public:
    static void Describe(base::TypeBuilder<ToggleColorComponent>& type);

    void SetActive() { image->SetTint(activeColor); }
    void SetInactive() { image->SetTint(inactiveColor); }

    void OnStarted() override;

private:
    void OnToggled(bool on) { on ? SetActive() : SetInactive(); }

    Ref<Image> image;
    Color activeColor;
    Color inactiveColor;
};

} // namespace game
