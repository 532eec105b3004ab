#pragma once

#include "base/Clock.h"
#include "base/Event.h"
#include "base/Log.h"
#include "base/Ref.h"
#include "base/Wait.h"
#include "base/math/Bounds.h"
#include "base/math/Color.h"

namespace base {
class Json;
class JsonReader;
template <class T>
class TypeBuilder;
} // namespace base

// The names from base that every piece of engine and game code uses.
namespace engine {
using base::Affine, base::Bounds, base::Color, base::Quat, base::Ray, base::Rect, base::Vec2, base::Vec3;
using base::Callback, base::Event, base::Ref;
using base::Clock, base::NextFrame, base::RealSeconds, base::Routine, base::Seconds, base::Task, base::Until;
} // namespace engine
