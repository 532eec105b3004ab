#pragma once

#include "base/types/Type.h"
#include "sdk/core/tree/PropertyTree.h"

namespace Halvern::Config {

/// Applies a patch to a live object, field by field. Lists grow; arrays and dictionaries keep their size; an object
/// keeps its class. What cannot be applied is logged and the rest goes on.
void UpdateContents(base::Instance target, const PropertyTree& patch);

} // namespace Halvern::Config

// The rest of the SDK names these without the namespace; only the configuration itself is Config::Config.
namespace Halvern {
using Config::UpdateContents;
} // namespace Halvern
