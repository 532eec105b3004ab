#pragma once

#include "base/math/Color.h"

#include <array>
#include <cstdint>

namespace engine {

/// A colour as RGBA bytes.
using PackedColor = std::array<std::uint8_t, 4>;

inline PackedColor Pack(base::Color color) {
    // Adding a half and cutting off rounds correctly here, where the value is never negative.
    // NOLINTNEXTLINE(bugprone-incorrect-roundings)
    const auto byte = [](float value) { return static_cast<std::uint8_t>(base::Clamp01(value) * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

} // namespace engine
