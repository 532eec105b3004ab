/*
 * Tints the image by the toggle's state. It subscribes to changes and then applies the current
 * state itself, because the image would otherwise keep its old tint until the first change.
 */
#include "game/ui/components/ToggleColorComponent.h"

#include "base/types/TypeBuilder.h"
#include "engine/ui/Toggle.h"

namespace game {

void ToggleColorComponent::Describe(base::TypeBuilder<ToggleColorComponent>& type) {
    type.Field("image", &ToggleColorComponent::image)
        .Field("activeColor", &ToggleColorComponent::activeColor)
        .Field("inactiveColor", &ToggleColorComponent::inactiveColor);
}

void ToggleColorComponent::OnStarted() {
    const auto toggle = Object().Get<engine::Toggle>();
    toggle->Changed += {this, &ToggleColorComponent::OnToggled};
    OnToggled(toggle->IsOn());
}

} // namespace game
