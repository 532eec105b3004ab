#pragma once

#include "engine/render/gl/FrameLight.h"
#include "engine/render/gl/MeshBatch.h"
#include "engine/render/gl/StillRenderers.h"

#include <algorithm>

namespace engine::gl {

/// The sun's shadows. What stands still is drawn once into a map of its own, and where one of those casters comes, goes
/// or changes, only its patch of that map is drawn again; each frame only the patches around things that move outdoors
/// are copied back from it and drawn again.
class ShadowPass {
public:
    explicit ShadowPass(Device& device) : casters(device) {}

    /// Leaves the map bound to its texture unit, and another framebuffer and viewport current.
    void Update(const View& view, const FrameLight& light, const StillRenderers& renderers);

private:
    struct Map {
        Map();
        TextureName depth;
        Framebuffer target;
    };
    /// Texels of a map, from left and bottom up to right and top.
    struct Patch {
        int left, bottom, right, top;

        bool IsEmpty() const { return left >= right || bottom >= top; }
        bool Overlaps(const Patch& other) const {
            return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
        }
        /// The least patch that holds both.
        Patch Around(const Patch& other) const {
            return {std::min(left, other.left), std::min(bottom, other.bottom), std::max(right, other.right),
                    std::max(top, other.top)};
        }
    };
    struct Caster {
        std::uint64_t life; ///< The renderer's, which no renderer made after it has.
        std::size_t hash;   ///< Of its place and its mesh.
        Patch patch;        ///< Where its shadow falls in the map.
        const MeshRenderer* renderer;
    };

    /// Those of the still renderers that cast the sun's shadow, and the patches of the still map that differ from
    /// what they cast.
    void FindStill(const FrameLight& light, const StillRenderers& renderers);
    void DrawStill();
    void DrawStillPatches();
    void DrawMovers(const std::vector<const MeshRenderer*>& movers, const FrameLight& light);
    void DrawCasters(const std::vector<const MeshRenderer*>& renderers);
    void MarkStale(const Patch& patch);
    /// Around the bounds, with room for a simplified mesh that sticks out of them a little.
    static Patch PatchOf(const Bounds& bounds, const FrameLight& light);

    MeshBatch casters;
    Map stillMap;
    std::optional<Map> liveMap;          ///< Made when something first moves outdoors in sight.
    std::vector<Caster> still;           ///< By life.
    std::shared_ptr<const void> foundAt; ///< The renderers' reading that still was found in.
    std::string foundUnder;              ///< The light's LightKey then.
    bool redrawAll = true;               ///< The still map must be drawn again all over.
    std::vector<Patch> redraw;           ///< Of the still map, to be drawn again.
    std::vector<Patch> stale;            ///< Where the live map differs from the still one.
};

} // namespace engine::gl
