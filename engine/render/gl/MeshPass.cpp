/*
 * Chooses what has to be drawn in a frame and hands its parts to three batches: opaque,
 * translucent and outlined. Gather does all the choosing: it drops what is out of the picture or
 * too small, fills an occlusion map with the large opaque surfaces and lets that map reject what
 * stands behind them. It has to run before the draw calls, CanSee, Grounded and Seen, which read
 * what it left behind.
 */
#include "engine/render/gl/MeshPass.h"

#include "engine/render/Outline.h"

namespace engine::gl {
namespace {

constexpr float LargeFrom = 0.9f;    ///< Metres across, from which a mesh may hide others.
constexpr float PerPixelFrom = 3.5f; ///< Metres across, from which light worked out at the vertices is too coarse.
constexpr float ContactReach = 0.5f; ///< Metres.

bool IsDistant(const Mesh& mesh, float distance) {
    return mesh.HasDistant() && distance > mesh.Source().distantFrom;
}

// Measures the box's diagonal. Both sides are squared to spare a root, so metres must not be
// negative.
bool IsWider(const Bounds& bounds, float metres) {
    return (bounds.max - bounds.min).SquaredLength() > metres * metres;
}

} // namespace

void MeshPass::Gather(const View& view, const FrameLight& light, const StillRenderers& renderers) {
    FindCandidates(view, renderers);
    opaque.Clear();
    translucent.Clear();
    seen.clear();
    occlusion.Begin(view);

    // From near to far, so that a large mesh behind another is already hidden when its turn comes
    // and need not be filled in.
    std::ranges::sort(large, {}, &Candidate::distance);
    for (const Candidate& candidate : large) {
        if (!occlusion.Hides(candidate.bounds))
            AddOccluders(*candidate.renderer);
    }
    // The map is complete only now, so the large meshes are tested again. A mesh does not hide
    // itself, because Hides asks for something nearer than the whole box.
    for (const auto* candidates : {&large, &small}) {
        for (const Candidate& candidate : *candidates) {
            if (!occlusion.Hides(candidate.bounds))
                AddSurfaces(candidate, light);
        }
    }
    opaque.SortForSpeed();
    translucent.SortFarToNear();
    GatherOutlines(view);
}

void MeshPass::FindCandidates(const View& view, const StillRenderers& renderers) {
    large.clear();
    small.clear();
    grounded.clear();
    const float pixelAngle = 2 * view.halfExtent.y / float(view.height);
    for (const StillRenderers::Still& still : renderers.Stills())
        Consider(view, pixelAngle, still.renderer, still.bounds, still.shadow);
    for (const MeshRenderer* renderer : renderers.Movers()) {
        if (const Bounds& bounds = renderer->WorldBounds(); !bounds.IsEmpty())
            Consider(view, pixelAngle, renderer, bounds, renderer->GetMesh()->Source().shadow);
    }
}

void MeshPass::Consider(const View& view, float pixelAngle, const MeshRenderer* renderer, const Bounds& bounds,
                        Shadow shadow) {
    const Vec3 reach = Vec3::One * ContactReach;
    // Comes before the rejections below, since a patch reaches beyond its mesh and may be in the
    // picture when the mesh is not.
    if (shadow == Shadow::Contact && view.Sees({bounds.min - reach, bounds.max + reach}))
        grounded.push_back(renderer);
    if (!view.Sees(bounds))
        return;
    const float distance = Distance(bounds.ClosestPoint(view.position), view.position);
    // Drops what is no more than two pixels across. With halfExtent.y 0.5 and a height of 1000,
    // pixelAngle is 0.001, so at 10 metres the diagonal must exceed 0.02.
    if (IsWider(bounds, distance * pixelAngle * 2))
        (IsWider(bounds, LargeFrom) ? large : small).push_back({renderer, bounds, distance});
}

void MeshPass::AddOccluders(const MeshRenderer& renderer) {
    const Mesh& mesh = *renderer.GetMesh();
    for (int slot = 0; slot < mesh.SlotCount(); ++slot) {
        if (!renderer.MaterialOf(slot).translucent)
            occlusion.Add(mesh.Occluders(slot), renderer.Object().World());
    }
}

void MeshPass::AddSurfaces(const Candidate& candidate, const FrameLight& light) {
    const MeshRenderer& renderer = *candidate.renderer;
    const Mesh& mesh = *renderer.GetMesh();
    // Slot boxes are moved by the object's transform alone, which leaves out the joints, so a
    // jointed mesh uses its whole box for each slot.
    const bool oneBox = mesh.SlotCount() == 1 || !renderer.Joints().empty();
    ++device.stats.objects;
    seen.push_back(&renderer);
    for (int slot = 0; slot < mesh.SlotCount(); ++slot) {
        const Bounds bounds = oneBox ? candidate.bounds : mesh.SlotBounds(slot).Transformed(renderer.Object().World());
        const Material& material = renderer.MaterialOf(slot);
        const Texture* texture =
            (slot == 0 && renderer.MainTexture() ? renderer.MainTexture() : material.texture).get();

        unsigned features = 0;
        if (texture)
            features |= Textured;
        if (material.translucent)
            features |= Translucent;
        if (material.gloss > 0)
            features |= Glossy | PerPixel;
        if (!light.IsIndoors(bounds))
            features |= Outdoors | PerPixel;
        if (IsWider(bounds, PerPixelFrom))
            features |= PerPixel;

        const MeshBatch::Look look{.slot = slot,
                                   .distant = IsDistant(mesh, candidate.distance),
                                   .features = features,
                                   .material = &material,
                                   .texture = texture};
        (material.translucent ? translucent : opaque).Add(renderer, look, Pack(renderer.Tint()), candidate.distance);
    }
}

void MeshPass::GatherOutlines(const View& view) {
    outlined.Clear();
    for (const Outline* outline : Outline::AllActive()) {
        // Alpha carries the line's width, not an opacity: a width of 3 goes in as 3/255.
        // DrawOutlines turns blending off to suit.
        const PackedColor ink = Pack(outline->color.WithAlpha(outline->width / 255));
        for (const auto& renderer : outline->Object().GetAllInChildren<MeshRenderer>()) {
            const Bounds& bounds = renderer->WorldBounds();
            // The occlusion map is not asked, because outlines are drawn without a depth test and
            // show through whatever stands in front.
            if (!renderer->IsEnabled() || !view.Sees(bounds))
                continue;
            const float distance = Distance(bounds.ClosestPoint(view.position), view.position);
            outlined.AddSilhouette(*renderer, IsDistant(*renderer->GetMesh(), distance), true, ink);
        }
    }
    outlined.SortForSpeed();
}

void MeshPass::DrawOutlines() {
    if (outlined.IsEmpty())
        return;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glEnable(GL_STENCIL_TEST);
    // A fragment passes only where the stencil is not yet 1, and then sets it to 1. Widened copies
    // thus paint a pixel once at most, and where two outlines overlap the first one drawn stays.
    glStencilFunc(GL_NOTEQUAL, 1, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);

    // The meshes mark where they stand; their widened selves then show only around that.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    outlined.Draw(Shader::Silhouette);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    outlined.Draw(Shader::Silhouette, Widened);
    glDisable(GL_STENCIL_TEST);
}

} // namespace engine::gl
