#pragma once

#include "sdk/core/Vocabulary.h"

#include <vector>

namespace Halvern::TesterGUI::Launcher {

enum class ScreenCorner { TopLeft = 0, BottomLeft = 1, TopRight = 2, BottomRight = 3, None = 4 };

/// The corner gesture that opens the tester GUI.
struct LauncherConfiguration {
    static void Describe(base::TypeBuilder<LauncherConfiguration>& type);

    /// Visited in one touch or mouse drag. Fewer than three corners switch the gesture off.
    std::vector<ScreenCorner> sequence = {ScreenCorner::TopLeft, ScreenCorner::TopRight, ScreenCorner::BottomRight,
                                          ScreenCorner::BottomLeft, ScreenCorner::TopLeft};
    /// Of the screen's width and height.
    float cornerSize = 0.2f;
};

} // namespace Halvern::TesterGUI::Launcher
