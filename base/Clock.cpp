/*
 * Holds the process-wide clock state and the source that feeds it. BeginFrame asks the source for
 * the elapsed time and stores the frame's figures, which the frame getters return unchanged until
 * the next call, so that code within one frame agrees on the time. Real and calendar time go to
 * the source on each call instead.
 */
#include "base/Clock.h"

#include "base/ProcessState.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

namespace base {
namespace {

// In seconds, and applied before the time scale: a stall of 2 s at scale 2 moves game time on by
// 2/3 s.
constexpr float LongestFrame = 1.0f / 3;

class SystemClock : public ClockSource {
public:
    double Elapsed() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    std::int64_t UtcTicks() const override {
        using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TicksPerSecond>>;
        return UnixEpochTicks + duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch()).count();
    }

    std::int64_t LocalOffsetTicks(std::int64_t utcTicks) const override {
        const std::time_t seconds = (utcTicks - UnixEpochTicks) / TicksPerSecond;
        std::tm local{};
        // The offset is in seconds east of UTC at that moment, daylight saving included. A time
        // that the system cannot convert counts as UTC.
        return localtime_r(&seconds, &local) ? local.tm_gmtoff * TicksPerSecond : 0;
    }

private:
    // A steady clock, so that setting the system's date does not move elapsed time.
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

struct ClockState {
    std::shared_ptr<ClockSource> source = std::make_shared<SystemClock>();
    std::int64_t frame = 0;
    double frameStart = 0;
    double time = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
};
ProcessState<ClockState> state;

} // namespace

std::int64_t FakeClock::UtcTicks() const {
    return calendarStart + std::llround(elapsed * TicksPerSecond);
}

void Clock::SetSource(std::shared_ptr<ClockSource> source) {
    state->source = std::move(source);
    // Sources count from different zero points. Without this the next frame would measure the gap
    // between the old source and the new one.
    state->frameStart = RealTime();
}

void Clock::BeginFrame() {
    const double now = RealTime();
    state->unscaledDelta = static_cast<float>(now - state->frameStart);
    state->delta = std::min(state->unscaledDelta, LongestFrame) * state->scale;
    state->time += state->delta;
    state->frameStart = now;
    ++state->frame;
}

std::int64_t Clock::Frame() {
    return state->frame;
}

double Clock::Time() {
    return state->time;
}

float Clock::DeltaTime() {
    return state->delta;
}

float Clock::UnscaledDeltaTime() {
    return state->unscaledDelta;
}

float Clock::TimeScale() {
    return state->scale;
}

void Clock::SetTimeScale(float scale) {
    // A negative scale becomes 0, so that game time cannot run backwards. The delta of the current
    // frame stays as it was; the new scale counts from the next BeginFrame.
    state->scale = std::max(scale, 0.0f);
}

double Clock::RealTime() {
    return state->source->Elapsed();
}

std::int64_t Clock::UtcTicks() {
    return state->source->UtcTicks();
}

std::int64_t Clock::LocalOffsetTicks(std::int64_t utcTicks) {
    return state->source->LocalOffsetTicks(utcTicks);
}

} // namespace base
