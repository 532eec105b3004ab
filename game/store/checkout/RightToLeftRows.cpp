/*
 * Mirrors the texts by negating their local x and swapping left and right alignment.
 */
#include "game/store/checkout/RightToLeftRows.h"

#include "engine/render/WorldText.h"
#include "game/core/LocalizationManager.h"

namespace game {

void RightToLeftRows::OnEnabled() {
    const bool rightToLeft = LocalizationManager::HasRTLEnabled();
    // Mirroring twice restores the old layout, so it runs only when the direction differs from the
    // one last applied.
    if (std::exchange(mirrored, rightToLeft) == rightToLeft)
        return;
    using Align = engine::WorldText::Align;
    for (const Ref<engine::WorldText>& text : Object().GetAllInChildren<engine::WorldText>(true)) {
        const Vec3 place = text->Object().LocalPosition();
        text->Object().SetLocalPosition({-place.x, place.y, place.z});
        if (text->align != Align::Center)
            text->align = text->align == Align::Left ? Align::Right : Align::Left;
    }
}

} // namespace game
