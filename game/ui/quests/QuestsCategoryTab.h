/*
 * Declares a tab that keeps its category id from Init until the click.
 */
#pragma once

#include "game/ui/Widgets.h"

namespace game {

class QuestsCategoryTab : public Presenter {
public:
    void Init(int categoryId, const std::string& nameKey, bool selected);
    void SelectTab();

private:
    int questsCategoryId = -1;
};

} // namespace game
