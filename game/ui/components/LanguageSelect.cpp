/*
 * Steps through the locale list in a circle and selects each new locale at once. OnStarted must
 * find the current locale first, or steps do nothing.
 */
#include "game/ui/components/LanguageSelect.h"

#include "engine/localisation/Localisation.h"

namespace game {

using engine::Localisation;

void LanguageSelect::OnStarted() {
    Named<Label>(Object(), "languageName")->SetTextKey("SETTINGS_LANGUAGE");
    OnClick("nextLanguage", this, &LanguageSelect::SetNextLocaleSelected);
    OnClick("previousLanguage", this, &LanguageSelect::SetPrevLocaleSelected);

    const auto& locales = Localisation::Locales();
    const auto current = std::ranges::find(locales, Localisation::Selected().code, &engine::Locale::code);
    selected = int(current - locales.begin());
    inited = current != locales.end();
}

void LanguageSelect::Step(int by) {
    if (!inited)
        return;
    const int count = int(Localisation::Locales().size());
    // Adding count keeps the sum from going negative: with 5 languages, stepping back from 0 gives
    // (0 - 1 + 5) % 5 = 4.
    selected = (selected + by + count) % count;
    Localisation::Select(Localisation::Locales()[selected].code);
}

} // namespace game
