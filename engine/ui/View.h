#pragma once

#include "engine/ui/Widget.h"

namespace engine {

/// A container that animates in and out on real time. While it is hidden its objects stay active but are not drawn.
/// Its controls take no touch until it has finished opening: a finger that came down before then was aimed at what the
/// player saw under it, so a window that opens by itself never takes a tap meant for the game.
class View : public Widget {
public:
    enum class Phase { Hidden, Showing, Visible, Hiding };

    /// A view that starts hidden raises HideBegan and Hidden once when it starts.
    Event<> ShowBegan, Shown, HideBegan, Hidden;

    /// Neither does anything when the view is already heading that way.
    virtual void Show();
    virtual void Hide();

    Phase CurrentPhase() const { return phase; }
    /// Whether a dialog, a view that its layout marks as one, is on the screen, coming or going.
    static bool IsDialogUp();
    /// True from Show until Hide.
    bool IsVisible() const { return phase == Phase::Showing || phase == Phase::Visible; }

    void OnStarted() override;

private:
    void OnLoaded() override;
    void OnUpdate() override;
    bool IsDrawn() const override { return IsActive() && phase != Phase::Hidden; }
    bool LetsInputIn() const override { return phase == Phase::Visible; }
    void Begin(Phase next);
    void Advance(float amount);

    Phase phase = Phase::Hidden;
    float progress = 0; ///< 0 hidden, 1 visible.
    float duration = 0; ///< Seconds.
    bool everShown = false;
    bool isDialog = false;
};

} // namespace engine
