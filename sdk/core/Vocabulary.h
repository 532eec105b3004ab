#pragma once

#include "base/Errors.h"
#include "base/Event.h"
#include "base/OrderedMap.h"
#include "base/Wait.h"

#include <optional>
#include <string>

namespace base {
class Type;
template <class T>
class TypeBuilder;
} // namespace base

// The names from base that every SDK module uses.
namespace Halvern {
using base::Callback, base::Event, base::OrderedMap, base::Ref, base::Routine, base::Task, base::Type;

/// A text for which none and empty mean different things.
using NullableText = std::optional<std::string>;
} // namespace Halvern
