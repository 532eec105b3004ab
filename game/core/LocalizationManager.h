#pragma once

#include "base/text/Format.h"
#include "game/core/Singleton.h"

namespace engine {
struct Locale;
}

namespace game {

/// The game's texts in the player's language.
class LocalizationManager : public Singleton<LocalizationManager> {
public:
    static constexpr std::string_view LocalizationTable = "SupermarketLocalization";

    /// With allowRTL, the text comes back reversed while the language is Arabic. Labels show either form correctly.
    static std::string GetLocalizedString(std::string_view key, std::same_as<bool> auto allowRTL) {
        return allowRTL && HasRTLEnabled() ? Reverse(Lookup(key)) : Lookup(key);
    }
    /// With the value in the place {X}. Never reversed.
    static std::string GetLocalizedString(std::string_view key, std::string_view value);
    /// With the arguments in the places {0}, {1} and so on. Never reversed.
    static std::string GetLocalizedStringParams(std::string_view key,
                                                const std::vector<base::FormatArgument>& arguments);

    static std::string Reverse(std::string_view text);
    static bool HasRTLEnabled();
    static void SwitchToRTL(bool on);
    /// Not raised for the language that the game starts in.
    static Event<>& LanguageDidChanged();

private:
    static std::string Lookup(std::string_view key);
    void OnStarted() override;
    void LocaleChanged(const engine::Locale& locale);
};

} // namespace game
