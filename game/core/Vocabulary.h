#pragma once

#include "base/DateTime.h"
#include "base/Random.h"
#include "base/text/Numbers.h"
#include "base/types/TypeBuilder.h"
#include "engine/scene/Template.h"

// The names that all game code uses.
namespace game {
using base::Bounds, base::Color, base::Quat, base::Ray, base::Vec2, base::Vec3;
using base::Callback, base::Event, base::Ref, base::TypeBuilder;
using base::Clock, base::DateTime, base::Random, base::TimeSpan;
using base::LogError, base::LogInfo, base::LogWarning, base::ToFixed, base::ToText;
using base::NextFrame, base::RealSeconds, base::Routine, base::Seconds, base::Task, base::Until;
using engine::Component, engine::SceneObject, engine::Template;
} // namespace game
