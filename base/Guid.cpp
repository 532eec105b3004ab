/*
 * Formats two 64-bit random draws as an identifier, with the version and variant bits fixed.
 */
#include "base/Guid.h"

#include "base/Random.h"

#include <fmt/format.h>

namespace base {

std::string NewGuid() {
    const std::uint64_t high = Random::Bits();
    const std::uint64_t low = Random::Bits();
    // The literal 4 is the version. Shifting low by 50 leaves 14 bits, and 0x8000 puts the variant
    // bits 10 above them, so the fourth group starts with 8, 9, a or b.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xFFFF, high & 0xFFF,
                       0x8000 | low >> 50, low & 0xFFFF'FFFF'FFFF);
}

} // namespace base
