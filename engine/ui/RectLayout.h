#pragma once

#include "engine/scene/Vocabulary.h"

namespace engine {

/// A rectangle placed by fractions of its parent, in layout units with y up.
struct RectLayout {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 anchoredPosition; ///< Of the pivot, from its place between the anchors.
    Vec2 sizeDelta;        ///< Added to the span between the anchors.
    Vec2 pivot{0.5f, 0.5f};

    /// The lower left corner from the lower anchor.
    Vec2 OffsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    /// The upper right corner from the upper anchor.
    Vec2 OffsetMax() const { return OffsetMin() + sizeDelta; }
    void SetOffsetMin(Vec2 offset) { SetOffsets(offset, OffsetMax()); }
    void SetOffsetMax(Vec2 offset) { SetOffsets(OffsetMin(), offset); }
    void SetOffsets(Vec2 min, Vec2 max) {
        sizeDelta = max - min;
        anchoredPosition = min + sizeDelta * pivot;
    }

    Rect Within(Vec2 parentSize) const {
        return {anchorMin * parentSize + OffsetMin(), (anchorMax - anchorMin) * parentSize + sizeDelta};
    }
};

} // namespace engine
