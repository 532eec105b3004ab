#include "game/store/furniture/ShelfPlacing.h"

namespace game {
namespace {

/// The middle of one of `count` equal cells, measured from the middle of them all.
float CellCenter(int index, int count, float length) {
    return ((static_cast<float>(index) + 0.5f) / static_cast<float>(count) - 0.5f) * length;
}

} // namespace

void ShelfPlacing::Describe(TypeBuilder<ShelfPlacing>& type) {
    type.Field("placingType", &ShelfPlacing::placingType)
        .Field("columns", &ShelfPlacing::columns)
        .Field("rows", &ShelfPlacing::rows)
        .Field("layers", &ShelfPlacing::layers)
        .Field("layerHeight", &ShelfPlacing::layerHeight);
}

const std::vector<Ref<SceneObject>>& ShelfPlacing::Spots(Vec2 surface) {
    for (int index = static_cast<int>(spots.size()); index < columns * rows * layers; ++index) {
        const int layer = index / (columns * rows);
        spots.push_back(SceneObject::Create("Spot", Object()));
        // A cupboard faces +z, so its +x is on the left of whoever stands before it.
        spots.back()->SetLocalPosition({-CellCenter(index % columns, columns, surface.x),
                                        static_cast<float>(layer) * layerHeight,
                                        CellCenter(index / columns % rows, rows, surface.y)});
    }
    return spots;
}

} // namespace game
