#pragma once

#include "engine/render/ActiveList.h"

namespace engine {

/// While enabled, draws a line around the meshes on its object and below it. The line shows through other things.
class Outline : public ActiveList<Outline> {
public:
    static void Describe(base::TypeBuilder<Outline>& type);

    Outline() = default;
    Outline(Color color, float width) : color(color), width(width) {}

    Color color = Color::Green;
    float width = 5; ///< Pixels on a screen 1080 high.
};

} // namespace engine
