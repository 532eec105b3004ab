#pragma once

namespace Halvern::CrossPromo {

/// The cross-promotion service, its queue client, targets, filter and records.
void RegisterCrossPromoTypes();

} // namespace Halvern::CrossPromo
