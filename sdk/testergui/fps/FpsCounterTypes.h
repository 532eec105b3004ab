#pragma once

namespace Halvern::TesterGUI {

/// The frame-rate counter. Register the console's types first.
void RegisterFpsCounterTypes();

} // namespace Halvern::TesterGUI
