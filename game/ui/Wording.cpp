#include "game/ui/Wording.h"

#include "base/text/Numbers.h"
#include "game/core/LocalizationManager.h"
#include "platform/Device.h"

namespace game {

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
    return "$" + (form == MoneyForm::Cents ? DeviceNumber(amount, 2) : DeviceNumber(amount));
}

std::string DollarText(int amount) {
    return "$" + base::ToText(amount);
}

std::string PremiumText(int amount) {
    return fmt::format("<sprite index=1> {}", amount);
}

} // namespace game
