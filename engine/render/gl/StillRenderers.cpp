#include "engine/render/gl/StillRenderers.h"

namespace engine::gl {

void StillRenderers::Refresh() {
    if (stamp && stamp == MeshRenderer::StillStamp() && !SomeMoverSettled())
        return;
    stamp = MeshRenderer::StillStamp();
    reading = std::make_shared<const int>();
    stills.clear();
    movers.clear();
    for (const MeshRenderer* renderer : MeshRenderer::AllActive()) {
        if (!renderer->GetMesh())
            continue;
        if (renderer->IsMover()) {
            movers.push_back(renderer);
        } else if (const Bounds& bounds = renderer->WorldBounds(); !bounds.IsEmpty()) {
            stills.push_back({bounds, renderer, renderer->GetMesh()->Source().shadow});
        }
    }
}

// Those that came to rest join the still ones together, at most once in so many frames, rather than each in the frame
// that it settles in: every reading costs as much as all the renderers.
bool StillRenderers::SomeMoverSettled() {
    if (base::Clock::Frame() - lookedIn < MeshRenderer::SettleFrames)
        return false;
    lookedIn = base::Clock::Frame();
    return std::ranges::any_of(movers, [](const MeshRenderer* mover) { return !mover->IsMover(); });
}

} // namespace engine::gl
