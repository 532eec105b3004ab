#pragma once

namespace engine {

enum class Ease {
    Linear = 1,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
};

/// How far the curve has come at t; 0 at 0 and 1 at 1, and possibly outside in between.
float Eased(Ease ease, float t);

} // namespace engine
