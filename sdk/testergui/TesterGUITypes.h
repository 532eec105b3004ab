#pragma once

namespace Halvern::TesterGUI {

/// The tester GUI's services, its configuration, its scene components and its own panels. After the core's types.
void RegisterTesterGUITypes();

} // namespace Halvern::TesterGUI
