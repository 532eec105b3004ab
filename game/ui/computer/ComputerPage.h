#pragma once

#include "game/ui/Widgets.h"

namespace game {

/// A page of the computer: a view with a scroll view "list" around its "entries".
class ComputerPage : public Presenter {
public:
    void ResetView();

    void OnCreated() override;

protected:
    /// The player has looked at the page and left it.
    virtual void OnLeft() {}

    template <class Entry>
    std::vector<Ref<Entry>> Entries() const {
        return entriesParent->GetAllInChildren<Entry>(true);
    }

    Ref<View> view;
    Ref<SceneObject> entriesParent;

private:
    void OnHideCallback();

    bool isInitial = true; ///< A view reports that it is hidden once at the start.
};

/// Shrinks a screen's content on displays narrower than 16:9.
void ScaleDownOnNarrowDisplay(SceneObject& content);

} // namespace game
