#pragma once

#include "engine/render/MeshRenderer.h"

namespace engine::gl {

/// The active renderers, split into those that stand still, whose bounds are kept while MeshRenderer::StillStamp stays
/// the same, and the movers, whose bounds must be read for each picture. Reading the bounds of every renderer for
/// every picture cost the main thread more than anything else of ours while drawing.
class StillRenderers {
public:
    struct Still {
        Bounds bounds; ///< Never empty.
        const MeshRenderer* renderer;
        Shadow shadow;
    };

    /// Reads the renderers again if any of them changed.
    void Refresh();

    const std::vector<Still>& Stills() const { return stills; }
    const std::vector<const MeshRenderer*>& Movers() const { return movers; }
    /// The stamp that the lists were read at.
    const std::shared_ptr<const void>& Stamp() const { return stamp; }

private:
    std::shared_ptr<const void> stamp;
    std::vector<Still> stills;
    std::vector<const MeshRenderer*> movers;
};

} // namespace engine::gl
