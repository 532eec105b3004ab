#pragma once

#include "engine/scene/Vocabulary.h"

namespace engine {

/// One step of a finger on a widget. Points are screen pixels with y up.
struct PointerEvent {
    int finger = 0;
    Vec2 position;
    Vec2 pressPosition;
    Vec2 delta;             ///< Since the last step.
    bool cancelled = false; ///< On release: it is no tap, because it became a drag, slid off or was interrupted.
};

} // namespace engine
