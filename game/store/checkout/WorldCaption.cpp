#include "game/store/checkout/WorldCaption.h"

#include "base/types/TypeBuilder.h"
#include "engine/render/WorldText.h"
#include "game/core/LocalizationManager.h"

namespace game {

void WorldCaption::Describe(base::TypeBuilder<WorldCaption>& type) {
    type.Field("key", &WorldCaption::key);
}

void WorldCaption::OnEnabled() {
    Object().Get<engine::WorldText>()->SetText(LocalizationManager::GetLocalizedString(key));
}

} // namespace game
