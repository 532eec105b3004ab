#pragma once

#include "engine/render/WorldText.h"
#include "game/core/Vocabulary.h"

#include <optional>

namespace engine {
class SpriteRenderer;
}

namespace game {

/// The countdown above the gift. It turns to face the camera, and where the gift lies at an edge of the view it moves
/// in just far enough to be read whole.
class GiftBoxTimer : public Component {
public:
    static void Describe(TypeBuilder<GiftBoxTimer>& type);

    /// Shows whether the claim takes a video.
    void Initialize(bool isAd);

private:
    void OnCreated() override;
    void OnUpdate() override;
    /// Where the camera would draw the sign, upright and turned to the eye, if the timer stood there; none when some of
    /// it would be behind the eye.
    std::optional<base::Rect> SignOnScreen(Vec3 position) const;
    /// From its place, along the camera's own axes, to bring the sign whole into the picture.
    Vec3 ShiftIntoView() const;

    Ref<SceneObject> adIcon;
    Ref<SceneObject> giftIcon;
    Ref<engine::WorldText> timer;
    Ref<SceneObject> indicator;
    float offsetY = 180;   ///< Degrees.
    float edgeMargin = 12; ///< Pixels kept between the sign and the edge of the screen.
    /// Of the way from the eye, where a sign moved in from the edge is drawn, as large as it would be seen further off:
    /// the same picture, but in front of the gift and of what stands beside it.
    float edgeDepth = 0.5f;
    Vec3 place;      ///< Where the timer stands when nothing moves it, above the gift.
    Vec3 signOffset; ///< From the timer to the middle of its sign.
    Ref<engine::SpriteRenderer> sign;
};

} // namespace game
