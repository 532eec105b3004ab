#include "engine/render/gl/StillRenderers.h"

namespace engine::gl {

void StillRenderers::Refresh() {
    if (stamp && stamp == MeshRenderer::StillStamp())
        return;
    stamp = MeshRenderer::StillStamp();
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

} // namespace engine::gl
