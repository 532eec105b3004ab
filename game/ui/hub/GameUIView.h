#pragma once

#include "game/ui/Widgets.h"

namespace game {

/// The view of the game's own screens; a layout asks for it with `widgetKind: "GameUIView"`.
class GameUIView : public View {};

} // namespace game
