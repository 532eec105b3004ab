#include "engine/tween/Ease.h"

#include "base/math/Scalar.h"

namespace engine {
namespace {

using base::Pi;

// The accelerating form of each family, in the order of the enumeration. The other two forms are its mirror images.
constexpr float (*Families[])(float) = {
    [](float t) { return 1 - std::cos(t * Pi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * Pi / 3); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
};

} // namespace

float Eased(Ease ease, float t) {
    if (ease <= Ease::Linear || ease > Ease::InOutBack || t <= 0 || t >= 1)
        return base::Clamp01(t);
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto in = Families[index / 3];
    switch (index % 3) {
    case 0:
        return in(t);
    case 1:
        return 1 - in(1 - t);
    default:
        return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

} // namespace engine
