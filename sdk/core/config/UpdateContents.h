#pragma once

#include "base/types/Type.h"
#include "sdk/core/tree/PropertyTree.h"

namespace Halvern::inline Configuration {

/// Applies a patch to a live object, field by field. Lists grow; arrays and dictionaries keep their size; an object
/// keeps its class. What cannot be applied is logged and the rest goes on.
void UpdateContents(base::Instance target, const PropertyTree& patch);

} // namespace Halvern::inline Configuration
