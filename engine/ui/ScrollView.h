#pragma once

#include "engine/ui/Widget.h"

namespace engine {

/// Scrolls its content along one axis by dragging, and coasts after a flick.
class ScrollView : public Widget {
public:
    /// Layout units from the start of the content.
    float Offset() const;
    /// Clamped to the content. Ends any coasting.
    void SetOffset(float offset);
    float MaxOffset() const;
    /// Scrolls as little as brings that descendant into view.
    void Reveal(const Widget& widget);

private:
    void OnUpdate() override;
    bool IsControl() const override { return true; }
    bool HandlesDrags() const override { return true; }
    void OnPress(const PointerEvent&) override { speed = 0; }
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent&) override;
    bool IsHorizontal() const;
    void MoveTo(float offset);

    float speed = 0; ///< Layout units a second.
    float draggedThisFrame = 0;
    bool dragging = false;
};

} // namespace engine
