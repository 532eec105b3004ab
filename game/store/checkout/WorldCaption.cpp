#include "game/store/checkout/WorldCaption.h"

#include "base/types/TypeBuilder.h"
#include "engine/render/WorldText.h"
#include "game/ui/Wording.h"

namespace game {

void WorldCaption::Describe(TypeBuilder<WorldCaption>& type) {
    type.Field("key", &WorldCaption::key);
}

void WorldCaption::OnEnabled() {
    Object().Get<engine::WorldText>()->SetText(Localized(key));
}

} // namespace game
