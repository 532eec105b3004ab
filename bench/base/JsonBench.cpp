#include "base/Json.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

namespace bench {
namespace {

/// One object of that many distinct keys, as a save or a stand-in's file with long lists holds.
std::string WideObject(int keys) {
    std::string text = "{";
    for (int key = 0; key < keys; ++key)
        text += fmt::format("{}\"Cardbox_{}\": {}", key ? "," : "", key, key);
    return text + "}";
}

void ParseWideObject(benchmark::State& state) {
    const std::string text = WideObject(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(base::Json::Parse(text));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(ParseWideObject)->Arg(1000)->Arg(10000)->Arg(80000)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace
} // namespace bench
