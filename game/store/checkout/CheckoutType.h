#pragma once

namespace game {

/// How a customer pays.
enum class CheckoutType { Cash = 0, Card = 1 };

} // namespace game
