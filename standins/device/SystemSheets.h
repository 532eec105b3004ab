#pragma once

#include "engine/scene/SceneObject.h"

#include <functional>

namespace standins {

/// Shows a sheet that the phone itself draws over the app, such as the consent screen or a permission question. A
/// phone shows one such sheet at a time: one asked for while another is up comes when that one has gone. `make`
/// instantiates the sheet and returns its object.
void ShowSystemSheet(std::function<engine::Ref<engine::SceneObject>()> make);

} // namespace standins
