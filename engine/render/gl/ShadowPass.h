#pragma once

#include "engine/render/gl/FrameLight.h"
#include "engine/render/gl/MeshBatch.h"
#include "engine/render/gl/StillRenderers.h"

namespace engine::gl {

/// The sun's shadows. What stands still is drawn once into a map of its own; each frame only the patches around things
/// that move outdoors are copied back from it and drawn again.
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
    struct Patch {
        int left, bottom, right, top;
    };

    /// Those of the still renderers that cast the sun's shadow, and a hash of their places and of the light.
    void FindStill(const FrameLight& light, const StillRenderers& renderers);
    void DrawStill(const std::vector<const MeshRenderer*>& still);
    void DrawMovers(const std::vector<const MeshRenderer*>& movers, const FrameLight& light);
    void DrawCasters(const std::vector<const MeshRenderer*>& renderers);

    MeshBatch casters;
    Map stillMap;
    std::optional<Map> liveMap; ///< Made when something first moves outdoors in sight.
    std::vector<const MeshRenderer*> still;
    std::size_t foundHash = 0;
    std::shared_ptr<const void> foundAt;  ///< The renderers' stamp when still was found.
    std::string foundUnder;               ///< The light's LightKey then.
    std::optional<std::size_t> stillHash; ///< Of the casters in the still map.
    std::vector<Patch> stale;             ///< Where the live map differs from the still one.
};

} // namespace engine::gl
