#pragma once

#include "game/core/Enums.h"
#include "game/core/Vocabulary.h"

namespace game {

/// One way of laying goods out on a shelf: an even grid of spots.
class ShelfPlacing : public Component {
public:
    static void Describe(base::TypeBuilder<ShelfPlacing>& type);

    ShelfPlacingType PlacingType() const { return placingType; }
    /// In the order they fill, back row first. They are made on first use, since most layouts are never needed.
    const std::vector<Ref<SceneObject>>& Spots(Vec2 surface);

private:
    ShelfPlacingType placingType = ShelfPlacingType::Default_Front_4x3x1;
    int columns = 1;
    int rows = 1;
    int layers = 1;
    float layerHeight = 0; ///< Metres.

    std::vector<Ref<SceneObject>> spots;
};

} // namespace game
