#include "engine/render/gl/ShadowPass.h"

namespace engine::gl {
namespace {

constexpr float MoverShadowLength = 4; ///< Metres.

std::size_t HashOf(const auto& plain) {
    return std::hash<std::string_view>()({reinterpret_cast<const char*>(&plain), sizeof plain});
}

} // namespace

ShadowPass::Map::Map() {
    glBindTexture(GL_TEXTURE_2D, depth);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, ShadowMapSize, ShadowMapSize);
    SetSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
}

void ShadowPass::Update(const View& view, const FrameLight& light) {
    std::vector<const MeshRenderer*> still, movers;
    std::size_t hash = HashOf(light.ToShadow());
    const Vec3 reach = Vec3::One * MoverShadowLength;
    for (const MeshRenderer* renderer : MeshRenderer::AllActive()) {
        if (!renderer->GetMesh() || renderer->GetMesh()->Source().shadow == Shadow::None)
            continue;
        // The shell of a room shades the street. Its furniture does not.
        const Bounds& bounds = renderer->WorldBounds();
        const bool furniture = renderer->IsMover() || renderer->GetMesh()->Source().shadow == Shadow::Contact;
        if (bounds.IsEmpty() || (furniture && light.IsIndoors(bounds)))
            continue;
        if (!renderer->IsMover()) {
            still.push_back(renderer);
            hash += HashOf(renderer->Object().World()) ^ HashOf(renderer->GetMesh()->Lifetime().Id());
        } else if (view.Sees({bounds.min - reach, bounds.max + reach})) {
            movers.push_back(renderer);
        }
    }

    glViewport(0, 0, ShadowMapSize, ShadowMapSize);
    if (std::exchange(stillHash, hash) != hash)
        DrawStill(still);
    if (!movers.empty())
        DrawMovers(movers, light);

    glActiveTexture(GL_TEXTURE0 + ShadowUnit);
    glBindTexture(GL_TEXTURE_2D, movers.empty() ? stillMap.depth : liveMap->depth);
    glActiveTexture(GL_TEXTURE0 + PictureUnit);
}

void ShadowPass::DrawStill(const std::vector<const MeshRenderer*>& still) {
    glBindFramebuffer(GL_FRAMEBUFFER, stillMap.target);
    glClear(GL_DEPTH_BUFFER_BIT);
    DrawCasters(still);
    stale = {{0, 0, ShadowMapSize, ShadowMapSize}};
}

void ShadowPass::DrawMovers(const std::vector<const MeshRenderer*>& movers, const FrameLight& light) {
    // Until then it is stale all over, as the still map was drawn.
    if (!liveMap)
        liveMap.emplace();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, stillMap.target);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, liveMap->target);
    for (const auto [left, bottom, right, top] : std::exchange(stale, {}))
        glBlitFramebuffer(left, bottom, right, top, left, bottom, right, top, GL_DEPTH_BUFFER_BIT, GL_NEAREST);

    // The simplified mesh that casts the shadow may stick out of the bounds a little.
    const auto texel = [](float at, float margin) {
        return int(std::clamp(at * ShadowMapSize + margin, 0.0f, float(ShadowMapSize)));
    };
    for (const MeshRenderer* mover : movers) {
        const auto [low, high] = mover->WorldBounds().Transformed(light.ToShadow());
        stale.push_back({texel(low.x, -8), texel(low.y, -8), texel(high.x, 8), texel(high.y, 8)});
    }
    DrawCasters(movers);
}

void ShadowPass::DrawCasters(const std::vector<const MeshRenderer*>& renderers) {
    casters.Clear();
    for (const MeshRenderer* renderer : renderers)
        casters.AddSilhouette(*renderer, true, false);
    casters.SortForSpeed();
    casters.Draw(Shader::Silhouette, ShadowCaster);
}

} // namespace engine::gl
