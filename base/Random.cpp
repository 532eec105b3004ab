#include "base/Random.h"

#include "base/ProcessState.h"

#include <random>

namespace base {
namespace {

struct Generator {
    Random::State state = std::random_device()();
};
ProcessState<Generator> generator;

constexpr int FloatBits = 24;

} // namespace

void Random::Seed(std::uint64_t seed) {
    generator->state = seed;
}

Random::State Random::SaveState() {
    return generator->state;
}

void Random::RestoreState(State state) {
    generator->state = state;
}

// SplitMix64: one word of state, and neighbouring seeds give unrelated sequences.
std::uint64_t Random::Bits() {
    std::uint64_t bits = generator->state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

int Random::Range(int min, int max) {
    const std::int64_t span = std::int64_t(max) - min;
    if (span == 0)
        return min;
    const auto offset = static_cast<std::int64_t>(Bits() % std::abs(span));
    return static_cast<int>(span > 0 ? min + offset : min - offset);
}

float Random::Range(float min, float max) {
    return Lerp(min, max, static_cast<float>(Bits() >> (64 - FloatBits)) / ((1 << FloatBits) - 1));
}

float Random::Value() {
    return static_cast<float>(Bits() >> (64 - FloatBits)) / (1 << FloatBits);
}

Vec3 Random::InsideUnitSphere() {
    for (;;) {
        const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (point.SquaredLength() <= 1)
            return point;
    }
}

Vec3 Random::OnUnitSphere() {
    const float y = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2 * Pi);
    const float radius = std::sqrt(1 - y * y);
    return {radius * std::cos(angle), y, radius * std::sin(angle)};
}

Vec2 Random::InsideUnitCircle() {
    const float radius = std::sqrt(Value());
    const float angle = Range(0.0f, 2 * Pi);
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

} // namespace base
