/*
 * Puts the scene into its Christmas state when Activate is called, using objects, a light colour
 * and a song that are all set through the described fields.
 */
#include "game/core/seasons/SeasonController.h"

#include "base/types/TypeBuilder.h"
#include "engine/render/Lights.h"
#include "game/core/content/StoreMusicManager.h"

namespace game {

void SeasonController::Describe(TypeBuilder<SeasonController>& type) {
    type.Field("seasonType", &SeasonController::seasonType);
}

void ChristmasSeasonController::Describe(TypeBuilder<ChristmasSeasonController>& type) {
    using Self = ChristmasSeasonController;
    type.Base<SeasonController>()
        .Field("snowEffect", &Self::snowEffect)
        .Field("sceneDecorations", &Self::sceneDecorations);
    type.Field("directionalLight", &Self::directionalLight).Field("sceneLight", &Self::sceneLight);
    type.Field("defaultSong", &Self::defaultSong);
}

// The scene references are used unchecked, so they must be set before this runs. The light's
// former colour is not kept, so nothing here can put it back.
void ChristmasSeasonController::Activate() {
    snowEffect->SetActive(true);
    sceneDecorations->SetActive(true);
    directionalLight->color = sceneLight;
    StoreMusicManager::Instance()->ChangeDefaultSong(defaultSong);
}

} // namespace game
