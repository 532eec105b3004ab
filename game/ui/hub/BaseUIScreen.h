#pragma once

#include "game/ui/Widgets.h"

namespace game {

/// Base of every screen, window and panel: it shows and hides the view on its own object.
class BaseUIScreen : public Presenter {
public:
    virtual void Show();
    /// The object stays active.
    virtual void Hide();
    bool IsVisible() const { return view && view->IsVisible(); }

    void OnCreated() override;

protected:
    Ref<View> view;
};

} // namespace game
