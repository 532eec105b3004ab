/*
 * Draws everything that is a flat rectangle: contact shadows, sprites, text and particles. Each
 * pass turns its things into quads, Add appends six corners for each to one shared list, and Flush
 * uploads, draws and empties that list. A pass therefore has to flush before the texture changes
 * and before it ends. All but the particles rely on MeshPass::Gather having run for the same view,
 * since they ask it what can be seen.
 */
#include "engine/render/gl/QuadPass.h"

#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

#include <tuple>

namespace engine::gl {
namespace {

constexpr float ContactHeight = 0.004f; ///< Metres above the ground, which is at height 0.
constexpr float ContactFadeOut = 0.7f;  ///< A thing lifted this many metres leaves no patch.
constexpr float ContactDarkness = 0.36f;
constexpr float SmallestReadable = 2.5f; ///< Pixels of font height.

// Red 0.8 at alpha 0.5 becomes red 0.4 with alpha still 0.5. With the colour already scaled, alpha
// tells only how much of the background is covered, which lets DrawParticles lower it alone.
Color Premultiplied(Color color) {
    return (color * color.a).WithAlpha(color.a);
}

/// The middle of what a mesh covers on the ground, and from there to two of its sides.
struct Footprint {
    Vec3 center, right, ahead;
};

Footprint FootprintOf(const MeshRenderer& renderer) {
    const Affine& world = renderer.Object().World();
    // A jointed figure gets a patch of fixed proportions around its origin, whatever its pose.
    if (!renderer.Joints().empty())
        return {world.origin, world.x * 0.2f, world.z * 0.17f};
    // Up to about 18 degrees from upright the patch follows the mesh's own box and turns with it.
    // A thing that leans further or lies down gets the world box, drawn in to 0.4 of its size each
    // way instead of half.
    if (world.y.Normalized().y > 0.95f) {
        const Bounds& local = renderer.GetMesh()->LocalBounds();
        return {world.Point(local.Center()), world.x * (local.Size().x / 2), world.z * (local.Size().z / 2)};
    }
    const Bounds& bounds = renderer.WorldBounds();
    return {bounds.Center(), Vec3::Right * (bounds.Size().x * 0.4f), Vec3::Forward * (bounds.Size().z * 0.4f)};
}

Bounds BoundsOf(Vec3 center, Vec3 right, Vec3 up) {
    // The corners lie at center ± right ± up, so the sum of the absolute values reaches the
    // farthest one on each axis. Doubling makes half sizes whole.
    return Bounds::Around(center, (Abs(right) + Abs(up)) * 2);
}

} // namespace

void QuadPass::DrawContactShadows(const View& view, const MeshPass& meshes) {
    for (const MeshRenderer* renderer : meshes.Grounded()) {
        const Bounds& bounds = renderer->WorldBounds();
        // Fades with height: a thing 0.35 metres up gets half of 0.36, which is 0.18, before the
        // mesh's own factor.
        const float strength = base::InverseLerp(ContactFadeOut, 0, bounds.min.y) * ContactDarkness *
                               renderer->GetMesh()->Source().contactDarkness;
        if (strength <= 0 || renderer->MaterialOf(0).translucent)
            continue;
        const auto [center, right, ahead] = FootprintOf(*renderer);
        const float blur = std::clamp(bounds.Size().y * 0.4f, 0.17f, 0.45f);
        // Measured in blur widths. A half side of 0.6 with a blur of 0.4 is 1.5, so the core is
        // 1.2 and the reach 2.2, or 0.88 metres; the quad extends 0.28 beyond the mesh.
        const Vec2 core{std::max(right.Length() / blur - 0.3f, 0.0f), std::max(ahead.Length() / blur - 0.3f, 0.0f)};
        const Vec2 reach = core + Vec2{1, 1};
        const Vec3 across = right.WithY(0).Normalized() * (reach.x * blur);
        const Vec3 along = ahead.WithY(0).Normalized() * (reach.y * blur);
        // In an aisle many patches lie behind the shelves.
        if (!meshes.CanSee(view, BoundsOf(center.WithY(ContactHeight), across, along)))
            continue;
        Add({center.WithY(ContactHeight),
             across,
             along,
             Premultiplied({0.08f, 0.08f, 0.16f, strength}),
             {-reach, reach * 2},
             {core.x, core.y, 1}});
    }
    Flush(0);
}

void QuadPass::DrawSprites(const View& view, const FrameLight& light, const MeshPass& meshes) {
    // The pictures on a thousand boxes stand mostly behind the shelves, so only those that can be seen are sorted,
    // and those printed on a mesh are looked at only when the mesh is drawn.
    std::vector<const SpriteRenderer*> sprites;
    // Sorting and drawing below use the texture without a check, so sprites without one must be
    // turned away here.
    const auto consider = [&](const SpriteRenderer* sprite) {
        if (!sprite->texture || sprite->color.a <= 0)
            return;
        const Affine& world = sprite->Object().World();
        if (meshes.CanSee(view, BoundsOf(world.origin, world.x * (sprite->size.x / 2), world.y * (sprite->size.y / 2))))
            sprites.push_back(sprite);
    };
    for (const SpriteRenderer* sprite : SpriteRenderer::AllActive())
        consider(sprite);
    for (const MeshRenderer* mesh : meshes.Seen()) {
        for (const SpriteRenderer* sprite : SpriteRenderer::PrintedOn(*mesh)) {
            // A sprite counts only under the mesh that it names itself, even if it is listed under
            // another.
            if (sprite->PrintedMesh() == mesh)
                consider(sprite);
        }
    }
    // The given order comes first. Within it, equal textures stand together to share a draw, and
    // the sprite's own id settles ties, so that overlapping sprites do not swap places between
    // frames.
    std::ranges::sort(sprites, {}, [](const SpriteRenderer* sprite) {
        return std::tuple(sprite->order, sprite->texture->Lifetime().Id(), sprite->Lifetime().Id());
    });
    for (std::size_t index = 0; index < sprites.size(); ++index) {
        const SpriteRenderer& sprite = *sprites[index];
        const Affine& world = sprite.Object().World();
        const Color color = sprite.glows ? sprite.color : sprite.color * light.FlatLight(world.origin);
        Add({world.origin, world.x * (sprite.size.x / 2), world.y * (sprite.size.y / 2), Premultiplied(color)});
        // Flushes at the last sprite of each run with one texture. The test for the end comes
        // first, so that the next sprite is not read past the list.
        if (index + 1 == sprites.size() || sprites[index + 1]->texture != sprite.texture) {
            device.Bind(*sprite.texture);
            Flush(Textured);
        }
    }
}

void QuadPass::DrawText(const View& view, const FrameLight& light, const MeshPass& meshes) {
    if (WorldText::AllActive().empty())
        return;
    if (!atlas)
        atlas.emplace();
    // A full atlas begins again, larger while it can grow; what does not fit into the largest is left out.
    for (bool fitted = AddLabels(view, light, meshes), grown = true; !fitted && grown;) {
        // The corners gathered so far point into the old atlas and would show the wrong places in
        // the new one. Once Clear reports no growth, the labels get one last try, and Flush draws
        // those added before the first that did not fit.
        corners.clear();
        grown = atlas->Clear();
        fitted = AddLabels(view, light, meshes);
    }
    glBindTexture(GL_TEXTURE_2D, atlas->Name());
    Flush(Textured);
}

bool QuadPass::AddLabels(const View& view, const FrameLight& light, const MeshPass& meshes) {
    const float pixelAngle = 2 * view.halfExtent.y / float(view.height);
    for (const WorldText* label : WorldText::AllActive()) {
        const Affine& world = label->Object().World();
        const Vec3 sight = world.origin - view.position;
        // Skips text seen from behind and text too small to read. With a pixelAngle of 0.001 and a
        // depth of 20 metres, the font must be at least 0.05 metres high.
        if (label->Text().empty() || Dot(sight, world.z) < 0 ||
            label->height * world.y.Length() < Dot(sight, view.forward) * pixelAngle * SmallestReadable)
            continue;
        // Without a box, no text is larger than one font height for each of its bytes.
        const float most = label->height * float(label->Text().size() + 1);
        // Twice the width, because text without a box that is aligned to a side lies wholly to one
        // side of the origin, while the tested box is centred on it.
        const Vec2 box{label->box.x > 0 ? label->box.x : most * 2, label->box.y > 0 ? label->box.y : most};
        if (!meshes.CanSee(view, BoundsOf(world.origin, world.x * (box.x / 2), world.y * (box.y / 2))))
            continue;
        // Asked only after the tests above, so that text out of sight takes no room in the atlas.
        const TextAtlas::Entry* entry = atlas->Find(*label);
        if (!entry)
            return false;

        // textSize counts in font heights. Text 10 wide in a box of 1 metre shrinks from a height
        // of 0.2 to 0.1; text that fits keeps its own height.
        const float height = std::min({label->height, box.x / entry->textSize.x, box.y / entry->textSize.y});
        // Turns the alignment 0, 1 or 2 into -1, 0 or 1. In a box 1 metre wide, text of 0.6 moves
        // by 0.2 to one side, which brings its edge to the box's edge.
        const float side = float(static_cast<int>(label->align) - 1);
        const Vec3 center = world.origin + world.x * (side * (label->box.x - entry->textSize.x * height) / 2);
        const Color lit = label->glows ? Color::White : light.FlatLight(center);
        Add({center, world.x * (entry->size.x * height / 2), world.y * (entry->size.y * height / 2),
             Premultiplied(lit.WithAlpha(label->color.a)), entry->area});
    }
    return true;
}

void QuadPass::DrawParticles(const View& view, const FrameLight& light) {
    std::vector<std::pair<float, Quad>> quads;
    for (const ParticleSystem* system : ParticleSystem::AllActive()) {
        for (const ParticleSystem::Particle& particle : system->Particles()) {
            const Vec3 at = particle.position;
            const float life = particle.age / particle.lifetime;
            const float radius = particle.size * base::Lerp(1.0f, system->growth, life) / 2;
            if (!view.Sees(Bounds::Around(at, Vec3::One * (radius * 4))) ||
                (system->outdoorsOnly && light.IsIndoors({at, at})))
                continue;
            Color color = Premultiplied(system->color.Evaluate(life));
            // A glow of 1 leaves the colour but takes alpha to 0, so the particle covers nothing
            // and only adds light. Glowing particles are not lit by the scene.
            color = system->glow > 0 ? color.WithAlpha(color.a * (1 - system->glow)) : color * light.FlatLight(at);

            // Only the motion across the picture stretches a particle. One that hardly moves there
            // has no direction to normalize, so it stands upright in the view instead.
            const Vec3 trail =
                (particle.velocity - view.forward * Dot(particle.velocity, view.forward)) * system->stretch;
            const Vec3 up = trail.Length() > 1e-4f ? trail.Normalized() : view.up;
            quads.push_back({Dot(at, view.forward),
                             {at,
                              Cross(up, view.forward) * radius,
                              up * radius + trail / 2,
                              color,
                              {{-1, -1}, {2, 2}},
                              {0, 0, std::max(system->softness, 0.02f)}}});
        }
    }
    // From far to near over all systems together, since blending depends on the order and
    // particles of different systems may overlap.
    std::ranges::sort(quads, std::greater(), &std::pair<float, Quad>::first);
    for (const auto& [depth, quad] : quads)
        Add(quad);
    Flush(0);
}

void QuadPass::Add(const Quad& quad) {
    const PackedColor color = Pack(quad.color);
    // Two triangles that share a diagonal. The area's position belongs to the upper left corner,
    // because y grows downwards in it but upwards along quad.up.
    for (const Vec2 at : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
        corners.push_back({quad.center + quad.right * (at.x * 2 - 1) + quad.up * (1 - at.y * 2),
                           quad.area.position + quad.area.size * at, quad.shape, color});
    }
}

void QuadPass::Flush(unsigned features) {
    if (corners.empty())
        return;
    device.Use(Shader::Quad, features);
    // Sprites may be mirrored or seen from behind, so both sides are drawn. Culling is still off
    // on return.
    glDisable(GL_CULL_FACE);
    // Bound before the feeds, because the vertex array records them. Their numbers, sizes and
    // types must match Corner and the inputs of the quad shader.
    glBindVertexArray(inputs);
    Fill(GL_ARRAY_BUFFER, buffer, corners, GL_STREAM_DRAW);
    Feed(0, 3, GL_FLOAT, sizeof(Corner), offsetof(Corner, position));
    Feed(1, 2, GL_FLOAT, sizeof(Corner), offsetof(Corner, uv));
    Feed(2, 3, GL_FLOAT, sizeof(Corner), offsetof(Corner, shape));
    Feed(3, 4, GL_UNSIGNED_BYTE, sizeof(Corner), offsetof(Corner, color));
    glDrawArrays(GL_TRIANGLES, 0, corners.size());
    device.CountDraw(corners.size() / 3);
    corners.clear();
}

} // namespace engine::gl
