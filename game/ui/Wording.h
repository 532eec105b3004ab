#pragma once

#include <string>

namespace game {

/// The key's text in the player's language, reversed in right-to-left mode.
std::string Localized(std::string_view key);
/// The key's text, a space and the value; in right-to-left mode the value comes first.
std::string KeyAndValue(std::string_view key, std::string_view value);
std::string KeyAndValue(std::string_view key, int value);

/// A number as the phone's settings write it: "12.50", or "12,50" where the decimal mark is a comma.
std::string DeviceNumber(float value, int decimals);
/// The shortest form that reads back as the value: "12.5", "750".
std::string DeviceNumber(float value);

/// How a screen writes an amount of money: totals, balances and prices with cents, and the catalogue's prices, as its
/// layout was made for, as short as the amount allows.
enum class MoneyForm { Cents, Shortest };

/// Every amount of dollars that the player reads, to the cent: "$12.50", "$12.5" or "$750" in the phone's number
/// format, and so also in a line that runs from the right.
std::string DollarText(float amount, MoneyForm form = MoneyForm::Cents);
/// With the sign that a screen shows before the "$": "+$200.25", "-$5.60".
std::string DollarText(std::string_view sign, float amount, MoneyForm form = MoneyForm::Cents);
/// A whole number of dollars, such as a salary or a pack: "$750".
std::string DollarText(int amount);
/// The gem, then the number.
std::string PremiumText(int amount);

} // namespace game
