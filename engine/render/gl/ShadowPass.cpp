/*
 * Keeps the sun's shadow map up to date with as little drawing as it can. FindStill compares the
 * still casters with those of the last reading and collects the patches that changed; DrawStill or
 * DrawStillPatches then brings the still map in line and notes in stale what the live map now
 * lacks. DrawMovers copies the stale patches across and draws the movers on top. Update runs these
 * in that order, which matters, as each step uses the lists that the one before it left.
 */
#include "engine/render/gl/ShadowPass.h"

namespace engine::gl {
namespace {

// Bounds of movers are widened by this much on each side before the test for sight, so that
// something just out of view still casts its shadow into it.
constexpr float MoverShadowLength = 4; ///< Metres.
/// More patches of the still map than this are drawn again as the one patch around them all.
constexpr std::size_t MostPatches = 8;

// The view points into the argument, so it must be used or copied before that goes away. Equality
// is by bytes: 0.0 and -0.0 differ, which costs at most a needless redraw.
std::string_view BytesOf(const auto& plain) {
    return {reinterpret_cast<const char*>(&plain), sizeof plain};
}

std::size_t HashOf(const auto& plain) {
    return std::hash<std::string_view>()(BytesOf(plain));
}

/// What decides, besides the renderers, which of them cast the sun's shadow and where.
std::string LightKey(const FrameLight& light) {
    const FrameValues& values = light.Values();
    // Copied into a string of its own, as the key is kept until later frames to be compared with
    // theirs.
    return std::string(BytesOf(light.ToShadow())) + std::string(BytesOf(values.roomCenter)) +
           std::string(BytesOf(values.roomExtent));
}

} // namespace

ShadowPass::Map::Map() {
    glBindTexture(GL_TEXTURE_2D, depth);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, ShadowMapSize, ShadowMapSize);
    SetSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
    // Makes a lookup return the result of a depth comparison, which the shaders' sampler2DShadow
    // requires.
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

    // The drawing below relies on this viewport; none of the functions it calls sets one.
    glViewport(0, 0, ShadowMapSize, ShadowMapSize);
    if (redrawAll)
        DrawStill();
    else if (!redraw.empty())
        DrawStillPatches();
    if (!movers.empty())
        DrawMovers(movers, light);

    glActiveTexture(GL_TEXTURE0 + ShadowUnit);
    // With no movers the still map serves as it is. The live map then keeps its stale list for the
    // next time that it is needed.
    glBindTexture(GL_TEXTURE_2D, movers.empty() ? stillMap.depth : liveMap->depth);
    glActiveTexture(GL_TEXTURE0 + PictureUnit);
}

void ShadowPass::FindStill(const FrameLight& light, const StillRenderers& renderers) {
    std::string key = LightKey(light);
    // Readings are compared by address. Holding foundAt keeps the old one alive, so a new reading
    // can never turn up at the same address and pass for it.
    if (foundAt == renderers.Reading() && foundUnder == key)
        return;
    foundAt = renderers.Reading();
    // Under another light every shadow falls elsewhere.
    redrawAll = redrawAll || foundUnder != key;
    foundUnder = std::move(key);

    std::vector<Caster> found;
    for (const auto& [bounds, renderer, shadow] : renderers.Stills()) {
        // The shell of a room shades the street. Its furniture does not.
        if (shadow == Shadow::None ||
            ((shadow == Shadow::Contact || shadow == Shadow::Attached) && light.IsIndoors(bounds)))
            continue;
        // The mesh counts by its lifetime's id, so that a swapped mesh changes the hash even when
        // the place stays the same.
        const std::size_t hash = HashOf(renderer->Object().World()) ^ HashOf(renderer->GetMesh()->Lifetime().Id());
        found.push_back({renderer->Lifetime().Id(), hash, PatchOf(bounds, light), renderer});
    }
    std::ranges::sort(found, {}, &Caster::life);

    // A caster that came, went or changed leaves its old patch and its new one to be drawn again.
    if (!redrawAll) {
        // Walks both lists in step, which works only because both are sorted by life. With lives 1
        // and 3 before and 3 and 5 now, 1 has gone and gives its old patch, 3 is compared by hash,
        // and 5 is new and gives its patch.
        auto before = still.begin();
        auto now = found.begin();
        while (before != still.end() || now != found.end()) {
            if (now == found.end() || (before != still.end() && before->life < now->life)) {
                redraw.push_back((before++)->patch);
            } else if (before == still.end() || now->life < before->life) {
                redraw.push_back((now++)->patch);
            } else {
                if (before->hash != now->hash) {
                    redraw.push_back(before->patch);
                    redraw.push_back(now->patch);
                }
                ++before;
                ++now;
            }
        }
    }
    still = std::move(found);
}

void ShadowPass::DrawStill() {
    std::vector<const MeshRenderer*> all;
    for (const Caster& caster : still)
        all.push_back(caster.renderer);
    glBindFramebuffer(GL_FRAMEBUFFER, stillMap.target);
    glClear(GL_DEPTH_BUFFER_BIT);
    DrawCasters(all);
    redrawAll = false;
    redraw.clear();
    // The whole still map is new, so the live map has to take over all of it.
    stale = {{0, 0, ShadowMapSize, ShadowMapSize}};
}

void ShadowPass::DrawStillPatches() {
    // Patches that overlap become one, so that no texel is cleared and drawn twice.
    std::vector<Patch> patches;
    for (Patch patch : std::exchange(redraw, {})) {
        // A shadow that falls wholly beside the map is clamped to a patch without width or height.
        if (patch.IsEmpty())
            continue;
        // A patch that has grown may now touch one that it was already compared with, so the
        // search starts over until a full round merges nothing.
        for (bool grew = true; std::exchange(grew, false);) {
            for (auto other = patches.begin(); other != patches.end();) {
                if (!other->Overlaps(patch)) {
                    ++other;
                    continue;
                }
                patch = patch.Around(*other);
                other = patches.erase(other);
                grew = true;
            }
        }
        patches.push_back(patch);
    }
    if (patches.size() > MostPatches) {
        Patch around = patches.front();
        for (const Patch& patch : patches)
            around = around.Around(patch);
        patches = {around};
    }

    glBindFramebuffer(GL_FRAMEBUFFER, stillMap.target);
    glEnable(GL_SCISSOR_TEST);
    std::vector<const MeshRenderer*> inside;
    for (const Patch& patch : patches) {
        glScissor(patch.left, patch.bottom, patch.right - patch.left, patch.top - patch.bottom);
        glClear(GL_DEPTH_BUFFER_BIT);
        inside.clear();
        // Clearing the patch also wiped the unchanged casters that reach into it, so they are
        // drawn again too. The scissor keeps them from touching texels outside.
        for (const Caster& caster : still) {
            if (caster.patch.Overlaps(patch))
                inside.push_back(caster.renderer);
        }
        DrawCasters(inside);
        MarkStale(patch);
    }
    // It would also hold back the copies into the live map.
    glDisable(GL_SCISSOR_TEST);
}

void ShadowPass::DrawMovers(const std::vector<const MeshRenderer*>& movers, const FrameLight& light) {
    // Until then it is stale all over, as the still map was drawn.
    if (!liveMap)
        liveMap.emplace();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, stillMap.target);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, liveMap->target);
    // Wipes out the movers' shadows from the last time, along with whatever changed in the still
    // map since. Both maps have the same size and depth format, which a depth blit needs.
    for (const auto [left, bottom, right, top] : std::exchange(stale, {}))
        glBlitFramebuffer(left, bottom, right, top, left, bottom, right, top, GL_DEPTH_BUFFER_BIT, GL_NEAREST);

    // What is drawn now will be out of date next time, so these patches are the first to be
    // restored then.
    for (const MeshRenderer* mover : movers)
        stale.push_back(PatchOf(mover->WorldBounds(), light));
    DrawCasters(movers);
}

// Draws into whichever framebuffer is bound, so the caller must bind the target first.
void ShadowPass::DrawCasters(const std::vector<const MeshRenderer*>& renderers) {
    casters.Clear();
    for (const MeshRenderer* renderer : renderers)
        casters.AddSilhouette(*renderer, true, false);
    casters.SortForSpeed();
    casters.Draw(Shader::Silhouette, ShadowCaster);
}

void ShadowPass::MarkStale(const Patch& patch) {
    // Copying the whole map once costs less than copying a great many patches.
    constexpr std::size_t MostStale = 64;
    if (stale.size() < MostStale)
        stale.push_back(patch);
    else
        stale = {{0, 0, ShadowMapSize, ShadowMapSize}};
}

ShadowPass::Patch ShadowPass::PatchOf(const Bounds& bounds, const FrameLight& light) {
    // Clamped before the conversion, so that a place far outside the map cannot overflow the int.
    // On a map 1000 texels wide, bounds from 0.25 to 0.5 would give 242 to 508.
    const auto texel = [](float at, float margin) {
        return int(std::clamp(at * ShadowMapSize + margin, 0.0f, float(ShadowMapSize)));
    };
    const auto [low, high] = bounds.Transformed(light.ToShadow());
    return {texel(low.x, -8), texel(low.y, -8), texel(high.x, 8), texel(high.y, 8)};
}

} // namespace engine::gl
