/*
 * Times off-screen drawing of the block shop from three viewpoints. Each run builds the scene,
 * draws one frame untimed, then measures frames in which the people turn a little before the
 * picture is drawn. The scene is cleared at the end, so that the next view starts with an empty
 * one.
 */
#include "bench/render/BlockShop.h"
#include "engine/render/Offscreen.h"
#include "engine/scene/Scene.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

namespace bench {
namespace {

using namespace engine;

void DrawShop(benchmark::State& state, Vec3 position, float yaw) {
    // As in the game: the software rasteriser allocates heavily, and a trimmed heap makes each frame fault it in again.
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_TOP_PAD, 16 << 20);
    Offscreen offscreen;
    const auto people = BuildBlockShop();
    const auto frame = [&] {
        for (const auto& person : people)
            person->SetLocalRotation(person->LocalRotation() * Quat::Euler(0, 2, 0));
        offscreen.Draw(1280, 720, {position, Quat::Euler(8, yaw, 0), 80});
    };
    // Keeps first-time work, such as growing the heap, out of the measured loop.
    frame();
    for (auto _ : state)
        frame();
    // The counters describe the last frame drawn, not a sum over the iterations.
    state.counters["draw_calls"] = offscreen.LastStats().drawCalls;
    state.counters["triangles"] = offscreen.LastStats().triangles;
    state.counters["objects"] = offscreen.LastStats().objects;
    Scene::Clear();
}

BENCHMARK_CAPTURE(DrawShop, aisle, Vec3{0, 1.6f, -3}, 0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(DrawShop, corner, Vec3{-8, 1.6f, -8}, 40)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(DrawShop, street, Vec3{-4, 1.6f, -19}, 15)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace bench
