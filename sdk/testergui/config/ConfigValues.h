#pragma once

#include "base/math/Color.h"

#include <cstdint>

namespace base {
template <class T>
class TypeBuilder;
} // namespace base

// The small values that the tester GUI's configuration spells out member by member.
namespace Halvern::TesterGUI::Configuration {

/// Channels from 0 to 1.
struct RgbaColor {
    static void Describe(base::TypeBuilder<RgbaColor>& type);
    base::Color ToColor() const { return {r, g, b, a}; }

    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;
};

/// Channels from 0 to 255.
struct Rgba32 {
    static void Describe(base::TypeBuilder<Rgba32>& type);
    bool operator==(const Rgba32&) const = default;

    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;
};

/// In fractions of the screen, from its top left corner.
struct NormalizedRect {
    static void Describe(base::TypeBuilder<NormalizedRect>& type);

    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};

} // namespace Halvern::TesterGUI::Configuration
