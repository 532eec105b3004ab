#pragma once

#include <string>

namespace game {

/// The key's text in the player's language, reversed in right-to-left mode.
std::string Localized(std::string_view key);
/// The key's text, a space and the value; in right-to-left mode the value comes first.
std::string KeyAndValue(std::string_view key, std::string_view value);
std::string KeyAndValue(std::string_view key, int value);

/// "$12.50".
std::string DollarText(float amount);
/// "$12.5", "$750".
std::string ShortDollarText(float amount);
/// The gem, then the number.
std::string PremiumText(int amount);

} // namespace game
