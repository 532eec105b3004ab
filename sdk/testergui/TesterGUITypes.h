#pragma once

namespace Halvern::TesterGUI {

/// The tester GUI's services and its configuration. After the core's types.
void RegisterTesterGUITypes();

} // namespace Halvern::TesterGUI
