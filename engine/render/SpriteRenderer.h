#pragma once

#include "engine/render/ActiveList.h"
#include "engine/render/Texture.h"

namespace engine {

/// A flat picture centred on its object, upright for someone who looks along the object's forward axis. Pitch the
/// object by 90 degrees to lay it on the floor.
class SpriteRenderer : public ActiveList<SpriteRenderer> {
public:
    static void Describe(base::TypeBuilder<SpriteRenderer>& type);

    std::shared_ptr<Texture> texture; ///< Nothing is drawn without one.
    Vec2 size{1, 1};                  ///< Metres.
    Color color;                      ///< Multiplies the picture and its opacity.
    bool glows = false;               ///< Keeps its colours in the dark.
    /// Sprites leave the depth alone, so where two overlap on the screen the one of higher order is drawn over the
    /// other, whichever is nearer; among equals the order is unspecified.
    int order = 0;
};

} // namespace engine
