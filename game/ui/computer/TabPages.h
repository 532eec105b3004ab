#pragma once

#include "engine/ui/ToggleGroup.h"
#include "game/ui/Widgets.h"

namespace game {

/// Shows the page of the selected tab of the toggle group on its object, for as long as a view is open.
class TabPages : public Component {
public:
    static void Describe(base::TypeBuilder<TabPages>& type);

    void OnCreated() override;

private:
    void ShowSelected();

    Ref<engine::ToggleGroup> tabs;
    Ref<View> owner;
    std::vector<Ref<View>> pages; ///< In the order of the tabs.
};

} // namespace game
