#pragma once

#include "engine/render/WorldText.h"
#include "game/core/Vocabulary.h"

namespace game {

/// The countdown above the gift. It turns to face the camera.
class GiftBoxTimer : public Component {
public:
    static void Describe(TypeBuilder<GiftBoxTimer>& type);

    /// Shows whether the claim takes a video.
    void Initialize(bool isAd);

private:
    void OnUpdate() override;

    Ref<SceneObject> adIcon;
    Ref<SceneObject> giftIcon;
    Ref<engine::WorldText> timer;
    Ref<SceneObject> indicator;
    float offsetY = 180; ///< Degrees.
};

} // namespace game
