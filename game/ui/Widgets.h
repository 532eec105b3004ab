#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Presenter.h"
#include "engine/ui/View.h"
#include "game/core/Vocabulary.h"

// The names from engine/ui that every screen uses.
namespace game {
using engine::Button, engine::Image, engine::Label, engine::Named, engine::Presenter, engine::View, engine::Widget;
} // namespace game
