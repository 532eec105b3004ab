#pragma once

#include "engine/scene/Template.h"
#include "game/ui/computer/ComputerPage.h"
#include "game/ui/computer/IUpdatable.h"

namespace game {

/// The list of store expansions.
class BuyableListView : public ComputerPage {
public:
    static void Describe(base::TypeBuilder<BuyableListView>& type);

    void Init(const std::vector<std::shared_ptr<IBuyable>>& buyables);
    const std::vector<Ref<IUpdatable>>& Updatables() const { return updatables; }
    void UpdateState();
    /// An expansion came within reach since the page was last left.
    bool HasNews() const;

private:
    void OnLeft() override;

    Template entryTemplate;
    bool resetScrollY = true;
    std::vector<Ref<IUpdatable>> updatables;
};

} // namespace game
