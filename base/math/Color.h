/*
 * Holds a colour as four floats and does arithmetic on each channel alike, opacity included.
 * Results are not clamped, so White + White has channels of 2.
 */
#pragma once

#include "base/math/Scalar.h"

namespace base {

/// An sRGB colour with opacity, each from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static const Color White, Black, Clear, Red, Green;

    /// From 0xRRGGBB.
    static constexpr Color Hex(unsigned rgb) {
        // 0xFF8000 gives 1, 128 / 255 or about 0.5, and 0. Bits above the lowest 24 are ignored.
        return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255, 1};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(Color c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
    constexpr Color operator-(Color c) const { return {r - c.r, g - c.g, b - c.b, a - c.a}; }
    constexpr Color operator*(Color c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    bool operator==(const Color&) const = default;
};

// Defined outside the struct, since its type is complete only there.
inline constexpr Color Color::White{1, 1, 1, 1};
inline constexpr Color Color::Black{0, 0, 0, 1};
inline constexpr Color Color::Clear{0, 0, 0, 0};
inline constexpr Color Color::Red{1, 0, 0, 1};
inline constexpr Color Color::Green{0, 1, 0, 1};

} // namespace base
