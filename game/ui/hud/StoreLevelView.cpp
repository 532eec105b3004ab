/*
 * Shows the store level and the progress towards the next, and rewords the label when the language
 * changes.
 */
#include "game/ui/hud/StoreLevelView.h"

#include "game/core/LocalizationManager.h"
#include "game/ui/Wording.h"

namespace game {

void StoreLevelView::OnCreated() {
    Bind(label, "level");
    Bind(progress, "progress");
    LocalizationManager::LanguageDidChanged() += {this, &StoreLevelView::UpdateLabel};
}

void StoreLevelView::UpdateValue(int level, float normalizedProgress) {
    // Kept so that UpdateLabel can rebuild the text after a language change, when no level is
    // passed in.
    lastLevel = level;
    UpdateLabel();
    progress->UpdateValue(normalizedProgress);
}

void StoreLevelView::UpdateLabel() {
    label->SetText(KeyAndValue("UI_STORE_LEVEL", lastLevel));
}

} // namespace game
