#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

namespace base {

/// Calendar time is counted in ticks of 100 ns since 0001-01-01.
constexpr std::int64_t TicksPerSecond = 10'000'000;
constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

/// Where time comes from. Any thread may read it.
class ClockSource {
public:
    virtual ~ClockSource() = default;
    /// Seconds since the program began; never runs backwards.
    virtual double Elapsed() const = 0;
    virtual std::int64_t UtcTicks() const = 0;
    /// What to add to the given UTC time to get local time.
    virtual std::int64_t LocalOffsetTicks(std::int64_t utcTicks) const = 0;
};

/// Time that passes only when told to.
class FakeClock : public ClockSource {
public:
    explicit FakeClock(std::int64_t utcTicks, std::int64_t localOffsetTicks = 0)
        : calendarStart(utcTicks), localOffset(localOffsetTicks) {}

    void Advance(double seconds) { elapsed = elapsed + seconds; }
    /// Moves the date alone, as when the device slept or its owner set the time.
    void MoveCalendar(std::int64_t ticks) { calendarStart += ticks; }

    double Elapsed() const override { return elapsed; }
    std::int64_t UtcTicks() const override;
    std::int64_t LocalOffsetTicks(std::int64_t) const override { return localOffset; }

private:
    std::atomic<double> elapsed = 0;
    std::atomic<std::int64_t> calendarStart;
    std::int64_t localOffset;
};

/// The one clock. Game time moves once a frame and follows the time scale; real and calendar time follow the source.
class Clock {
public:
    /// Replaces the system's clock. Call it before anything reads the time.
    static void SetSource(std::shared_ptr<ClockSource> source);
    /// Moves game time on to the present.
    static void BeginFrame();

    /// 0 while the scene loads, 1 in the first frame.
    static std::int64_t Frame();
    /// Seconds of game time since the program began.
    static double Time();
    /// Seconds of game time since the last frame. A long stall counts as a third of a second.
    static float DeltaTime();
    /// Real seconds since the last frame.
    static float UnscaledDeltaTime();

    /// 0 freezes game time.
    static float TimeScale();
    static void SetTimeScale(float scale);

    /// Real seconds since the program began. Any thread may ask for this and the calendar.
    static double RealTime();
    static std::int64_t UtcTicks();
    static std::int64_t LocalOffsetTicks(std::int64_t utcTicks);
};

/// Measures real time from its construction.
class Stopwatch {
public:
    double Seconds() const { return Clock::RealTime() - start; }
    void Restart() { start = Clock::RealTime(); }

private:
    double start = Clock::RealTime();
};

} // namespace base
