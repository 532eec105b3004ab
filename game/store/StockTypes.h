#pragma once

namespace game {

/// The building, its furniture, the boxes, the orders and the store services.
void RegisterStockTypes();

} // namespace game
