#pragma once

#include "sdk/core/Vocabulary.h"
#include "sdk/testergui/ITesterGUIFoldout.h"

namespace Halvern::TesterGUI::Output {

/// "Console Log Files": records the console to files and opens recorded files in its place. Off unless the
/// configuration's panel list switches it on.
class ConsoleLogReplayFoldout : public base::Tracked, public ITesterGUIFoldout {
public:
    static constexpr char RecordAllButtonLabel[] = "Save current and record";
    static constexpr char RecordButtonLabel[] = "Record from now on";
    static constexpr char StopButtonLabel[] = "Stop and back to live";
    static constexpr char StartedWritingLog[] = "Started writing log";
    static constexpr char LogMarkerButtonLabel[] = "Log a marker";

    std::string Name() const override { return "Console Log Files"; }
    void FillContent(IElementFactory& factory) override;
};

} // namespace Halvern::TesterGUI::Output
