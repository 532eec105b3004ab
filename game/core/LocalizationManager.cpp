/*
 * Fetches texts from one string table and keeps a process-wide flag for right-to-left display. On
 * start it subscribes to the engine's locale changes and sets the flag from the selected locale;
 * later changes update the flag and then raise the game's own event.
 */
#include "game/core/LocalizationManager.h"

#include "base/text/Text.h"
#include "engine/localisation/Localisation.h"

namespace game {
namespace {

using engine::Localisation;

constexpr std::string_view Arabic = "ar";
base::ProcessState<bool> rtlEnabled;
base::ProcessState<Event<>> languageDidChanged;

} // namespace

std::string LocalizationManager::Lookup(std::string_view key) {
    return Localisation::Text(LocalizationTable, key);
}

std::string LocalizationManager::GetLocalizedString(std::string_view key, std::string_view value) {
    return GetLocalizedStringParams(key, {value});
}

std::string LocalizationManager::GetLocalizedStringParams(std::string_view key,
                                                          const std::vector<base::FormatArgument>& arguments) {
    return Localisation::Text(LocalizationTable, key, arguments);
}

std::string LocalizationManager::Reverse(std::string_view text) {
    return base::Reversed(text);
}

bool LocalizationManager::HasRTLEnabled() {
    return *rtlEnabled;
}

void LocalizationManager::SwitchToRTL(bool on) {
    *rtlEnabled = on;
}

Event<>& LocalizationManager::LanguageDidChanged() {
    return *languageDidChanged;
}

void LocalizationManager::OnStarted() {
    Localisation::LocaleChanged() += {this, &LocalizationManager::LocaleChanged};
    // Sets the flag without raising LanguageDidChanged, so listeners must fetch their first texts
    // themselves.
    SwitchToRTL(Localisation::Selected().code == Arabic);
}

void LocalizationManager::LocaleChanged(const engine::Locale& locale) {
    if (locale.code == Arabic)
        LogInfo("Switch to Arabic");
    SwitchToRTL(locale.code == Arabic);
    // Comes after the flag is updated, so listeners that fetch their texts again get the right
    // direction. The first call returns the event, the second raises it.
    LanguageDidChanged()();
}

} // namespace game
