#pragma once

#include "engine/render/gl/FrameLight.h"
#include "engine/render/gl/MeshBatch.h"
#include "engine/render/gl/OcclusionMap.h"
#include "engine/render/gl/StillRenderers.h"

namespace engine::gl {

/// Finds the meshes that can be seen and draws them.
class MeshPass {
public:
    explicit MeshPass(Device& device) : device(device), opaque(device), translucent(device), outlined(device) {}

    void Gather(const View& view, const FrameLight& light, const StillRenderers& renderers);
    /// In the picture and not behind the large surfaces that Gather found.
    bool CanSee(const View& view, const Bounds& bounds) const { return view.Sees(bounds) && !occlusion.Hides(bounds); }
    /// Those with a contact shadow that are in the picture, or nearly so.
    const std::vector<const MeshRenderer*>& Grounded() const { return grounded; }
    /// Those that are drawn, opaque or translucent.
    const std::vector<const MeshRenderer*>& Seen() const { return seen; }

    void DrawOpaque() { opaque.Draw(Shader::Surface); }
    void DrawTranslucent() { translucent.Draw(Shader::Surface); }
    /// Needs a clear stencil buffer.
    void DrawOutlines();

private:
    struct Candidate {
        const MeshRenderer* renderer;
        Bounds bounds;
        float distance;
    };

    void FindCandidates(const View& view, const StillRenderers& renderers);
    /// Sorts one renderer into the candidates; pixelAngle is the view's angle across one pixel.
    void Consider(const View& view, float pixelAngle, const MeshRenderer* renderer, const Bounds& bounds,
                  Shadow shadow);
    void AddOccluders(const MeshRenderer& renderer);
    void AddSurfaces(const Candidate& candidate, const FrameLight& light);
    void GatherOutlines(const View& view);

    Device& device;
    OcclusionMap occlusion;
    std::vector<Candidate> large, small;
    std::vector<const MeshRenderer*> grounded, seen;
    MeshBatch opaque, translucent, outlined;
};

} // namespace engine::gl
