#include "game/store/checkout/WorldCaption.h"

#include "base/types/TypeBuilder.h"
#include "engine/render/WorldText.h"
#include "game/core/LocalizationManager.h"

namespace game {

void WorldCaption::Describe(TypeBuilder<WorldCaption>& type) {
    type.Field("key", &WorldCaption::key);
}

void WorldCaption::OnEnabled() {
    // World text shapes right-to-left scripts itself, so it takes the text in reading order, never reversed.
    Object().Get<engine::WorldText>()->SetText(LocalizationManager::GetLocalizedString(key, false));
}

} // namespace game
