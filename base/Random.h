#pragma once

#include "base/math/Vec3.h"

#include <cstdint>
#include <iterator>

namespace base {

/// The one random generator, for the main thread. Unless it is seeded, every run differs.
class Random {
public:
    using State = std::uint64_t;

    static void Seed(std::uint64_t seed);
    static State SaveState();
    static void RestoreState(State state);

    /// From min up to but not including max; min when they are equal.
    static int Range(int min, int max);
    /// From min to max, both included.
    static float Range(float min, float max);
    /// From 0 up to but not including 1.
    static float Value();
    static std::uint64_t Bits();

    static Vec3 InsideUnitSphere();
    static Vec3 OnUnitSphere();
    static Vec2 InsideUnitCircle();

    /// Any element of a list. Throws when it is empty.
    template <class List>
    static decltype(auto) Pick(List& list) {
        return list.at(Range(0, static_cast<int>(std::size(list))));
    }
};

} // namespace base
