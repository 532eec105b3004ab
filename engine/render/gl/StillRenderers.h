#pragma once

#include "engine/render/MeshRenderer.h"

namespace engine::gl {

/// The active renderers, split into those that stand still, whose bounds are kept while MeshRenderer::StillStamp stays
/// the same, and the movers, whose bounds must be read for each picture. Movers that have come to rest are counted
/// among the still ones again when they are next read. Reading the bounds of every renderer for every picture cost the
/// main thread more than anything else of ours while drawing.
class StillRenderers {
public:
    struct Still {
        Bounds bounds; ///< Never empty.
        const MeshRenderer* renderer;
        Shadow shadow;
    };

    /// Reads the renderers again if any of them changed, or if movers have come to rest since they were last read.
    void Refresh();

    const std::vector<Still>& Stills() const { return stills; }
    const std::vector<const MeshRenderer*>& Movers() const { return movers; }
    /// A new one for each reading of the lists.
    const std::shared_ptr<const void>& Reading() const { return reading; }

private:
    bool SomeMoverSettled();

    std::shared_ptr<const void> stamp; ///< MeshRenderer::StillStamp when the lists were read.
    std::shared_ptr<const void> reading;
    std::int64_t lookedIn = 0; ///< The frame in which the movers were last looked over for any that came to rest.
    std::vector<Still> stills;
    std::vector<const MeshRenderer*> movers;
};

} // namespace engine::gl
