/*
 * Holds one stopwatch per key in a process-wide map. Starting a key stores a fresh entry, ending
 * it freezes the elapsed time, and the getters read the entry without removing it, so a result can
 * be fetched again until the key is restarted.
 */
#include "sdk/core/utility/Performance.h"

#include "base/ProcessState.h"
#include "sdk/core/logging/Log.h"

namespace Halvern::Diagnostics {
namespace {

constexpr char Preamble[] = "Performance:";

struct Execution {
    std::int64_t Ticks() const { return std::llround(stoppedAfter.value_or(watch.Seconds()) * base::TicksPerSecond); }

    base::Stopwatch watch;
    // Empty while the key is still being measured; Ticks() then gives the time so far.
    std::optional<double> stoppedAfter;
};
base::ProcessState<OrderedMap<std::string, Execution>> executions;

} // namespace

// An existing entry is replaced, so a second start discards the earlier time.
void Performance::StartExecution(const std::string& key) {
    (*executions)[key] = {};
}

void Performance::EndExecution(const std::string& key) {
    Execution* execution = executions->Find(key);
    if (!execution) {
        if (Log::IsCreated())
            Log::InfoFormat("{0} The key \"{1}\" not being currently measured. ignoring", Preamble, key);
        return;
    }
    // A second end keeps the time of the first.
    execution->stoppedAfter = execution->stoppedAfter.value_or(execution->watch.Seconds());
    Log::InfoFormat("{0} Execution of \"{1}\" took {2} ms ({3} ticks)", Preamble, key,
                    execution->Ticks() * 1000 / base::TicksPerSecond, execution->Ticks());
}

std::optional<std::int64_t> Performance::TryGetExecutionTimeTicks(const std::string& key) {
    if (const Execution* execution = executions->Find(key))
        return execution->Ticks();
    Log::InfoFormat("{0} The key \"{1}\" has not been measured", Preamble, key);
    return std::nullopt;
}

// Derived from the rounded ticks: 15,000,000 of them give 1.5.
std::optional<float> Performance::TryGetExecutionTimeSeconds(const std::string& key) {
    const std::optional<std::int64_t> ticks = TryGetExecutionTimeTicks(key);
    return ticks ? std::optional(float(double(*ticks) / base::TicksPerSecond)) : std::nullopt;
}

} // namespace Halvern::Diagnostics
