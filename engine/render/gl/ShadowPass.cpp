#include "engine/render/gl/ShadowPass.h"

namespace engine::gl {
namespace {

constexpr float MoverShadowLength = 4; ///< Metres.

std::string_view BytesOf(const auto& plain) {
    return {reinterpret_cast<const char*>(&plain), sizeof plain};
}

std::size_t HashOf(const auto& plain) {
    return std::hash<std::string_view>()(BytesOf(plain));
}

/// What decides, besides the renderers, which of them cast the sun's shadow and where.
std::string LightKey(const FrameLight& light) {
    const FrameValues& values = light.Values();
    return std::string(BytesOf(light.ToShadow())) + std::string(BytesOf(values.roomCenter)) +
           std::string(BytesOf(values.roomExtent));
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

void ShadowPass::Update(const View& view, const FrameLight& light, const StillRenderers& renderers) {
    FindStill(light, renderers);
    std::vector<const MeshRenderer*> movers;
    const Vec3 reach = Vec3::One * MoverShadowLength;
    for (const MeshRenderer* renderer : renderers.Movers()) {
        if (renderer->GetMesh()->Source().shadow == Shadow::None)
            continue;
        const Bounds& bounds = renderer->WorldBounds();
        if (!bounds.IsEmpty() && !light.IsIndoors(bounds) && view.Sees({bounds.min - reach, bounds.max + reach}))
            movers.push_back(renderer);
    }

    glViewport(0, 0, ShadowMapSize, ShadowMapSize);
    if (std::exchange(stillHash, foundHash) != foundHash)
        DrawStill(still);
    if (!movers.empty())
        DrawMovers(movers, light);

    glActiveTexture(GL_TEXTURE0 + ShadowUnit);
    glBindTexture(GL_TEXTURE_2D, movers.empty() ? stillMap.depth : liveMap->depth);
    glActiveTexture(GL_TEXTURE0 + PictureUnit);
}

void ShadowPass::FindStill(const FrameLight& light, const StillRenderers& renderers) {
    std::string key = LightKey(light);
    if (foundAt == renderers.Stamp() && foundUnder == key)
        return;
    foundAt = renderers.Stamp();
    foundUnder = std::move(key);
    still.clear();
    foundHash = HashOf(light.ToShadow());
    for (const auto& [bounds, renderer, shadow] : renderers.Stills()) {
        // The shell of a room shades the street. Its furniture does not.
        if (shadow == Shadow::None ||
            ((shadow == Shadow::Contact || shadow == Shadow::Attached) && light.IsIndoors(bounds)))
            continue;
        still.push_back(renderer);
        foundHash += HashOf(renderer->Object().World()) ^ HashOf(renderer->GetMesh()->Lifetime().Id());
    }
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
