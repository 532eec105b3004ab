#include "game/ui/Wording.h"

#include "base/text/Numbers.h"
#include "game/core/LocalizationManager.h"
#include "game/core/economy/Cents.h"
#include "platform/Device.h"

namespace game {
namespace {

/// After Arabic letters the digits of an amount count as Arabic digits, which leave the "$" on their right. A
/// left-to-right mark in front of the sign keeps the amount one left-to-right run, "$1.79", in a line that runs from
/// the right as in any other.
std::string AsAmount(std::string text) {
    return LocalizationManager::HasRTLEnabled() ? "\u200e" + text : text;
}

} // namespace

std::string Localized(std::string_view key) {
    return LocalizationManager::GetLocalizedString(std::string(key), true);
}

std::string KeyAndValue(std::string_view key, std::string_view value) {
    return LocalizationManager::HasRTLEnabled() ? fmt::format("{} {}", value, Localized(key))
                                                : fmt::format("{} {}", Localized(key), value);
}

std::string KeyAndValue(std::string_view key, int value) {
    return KeyAndValue(key, base::ToText(value));
}

std::string DeviceNumber(float value, int decimals) {
    return platform::Device::Current().numberFormat.Write(base::ToFixed(value, decimals));
}

std::string DeviceNumber(float value) {
    return platform::Device::Current().numberFormat.Write(base::ToText(value));
}

std::string DollarText(float amount, MoneyForm form) {
    return DollarText("", amount, form);
}

std::string DollarText(std::string_view sign, float amount, MoneyForm form) {
    return AsAmount(std::string(sign) + "$" +
                    (form == MoneyForm::Cents ? DeviceNumber(amount, 2) : DeviceNumber(RoundedToCents(amount))));
}

std::string DollarText(int amount) {
    return AsAmount("$" + base::ToText(amount));
}

std::string PremiumText(int amount) {
    return fmt::format("<sprite index=1> {}", amount);
}

} // namespace game
