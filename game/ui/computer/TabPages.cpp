/*
 * Keeps one page showing, the one at the index of the selected tab. A tab change and the owner's
 * opening and closing all lead to ShowSelected.
 */
#include "game/ui/computer/TabPages.h"

#include "base/types/TypeBuilder.h"

namespace game {

void TabPages::Describe(base::TypeBuilder<TabPages>& type) {
    type.Field("owner", &TabPages::owner).Field("pages", &TabPages::pages);
}

void TabPages::OnCreated() {
    tabs = Object().Get<engine::ToggleGroup>();
    tabs->SelectionChanged += {this, [this](int) { ShowSelected(); }};
    owner->ShowBegan += {this, &TabPages::ShowSelected};
    owner->Hidden += {this, &TabPages::ShowSelected};
}

void TabPages::ShowSelected() {
    // No page has index -1, so a hidden owner hides them all.
    const int selected = owner->IsVisible() ? tabs->Selected() : -1;
    for (int index = 0; const Ref<View>& page : pages)
        index++ == selected ? page->Show() : page->Hide();
}

} // namespace game
