/*
 * Checks that a stopped core or a restarted program leaves nothing of the FPS counter and the
 * console behind. One test stops and starts the core inside one program and looks for doubled log
 * lines, drawing that goes on and a recording that still takes lines. The other compares one
 * screen pixel before, during and after the graph is shown.
 */
#include "base/Files.h"
#include "engine/ui/ImmediateDrawing.h"
#include "sdk/core/utility/Application.h"
#include "sdk/testergui/TesterGUITypes.h"
#include "sdk/testergui/console/ConsoleLogFiles.h"
#include "sdk/testergui/fps/FpsCounterService.h"
#include "tests/sdk/core/SdkProgram.h"
#include "tests/sdk/testergui/ConsoleFixture.h"

namespace Halvern::TesterGUI {
namespace {

TEST(TesterGuiRestart, LeavesNoHandlerOfTheOldConsoleOrCounterBehind) {
    test::SdkProgram program{[](const ModuleTypes&) { RegisterTesterGUITypes(); }};
    Core::GetService<FpsCounter::FpsCounterService>()->Show();
    Output::OutputPanel* console = &TheConsole();
    console->StartRecordingLog(false);
    const std::string file =
        Engine::Application::PersistentDataPath() + "/" + Output::LogFiles::RecordingName(false, base::DateTime::Now());
    base::LogInfo("recorded");
    program.Step();

    Core::Deinitialize();
    program.Step();
    EXPECT_TRUE(engine::ImmediateDrawing::Items().empty());
    Core::Initialize();
    program.Step();
    base::LogInfo("once");
    const auto& lines = Output::OutputPanel::AllMessages().Items();
    // A handler left over from the first core would store the line a second time and make this 2.
    EXPECT_EQ(std::ranges::count(lines, "once", &Output::ConsoleMessage::message), 1);
    program.Quit();
    // "once" was logged after the stop, so its absence shows that the recording ended with the old
    // core.
    EXPECT_EQ(base::ReadFile(file), "recorded\n");
}

} // namespace
} // namespace Halvern::TesterGUI

namespace Halvern::TesterGUI {
namespace {

TEST(TesterGuiRestart, TakesTheGraphOffTheScreen) {
    test::SdkProgram program{[](const ModuleTypes&) { RegisterTesterGUITypes(); }};
    const std::string file = program.DataFolder() + "/shot.png";
    const auto pixel = [&] {
        program.Screenshot(file);
        const engine::Bitmap shot = engine::Bitmap::Decode(base::ReadFile(file));
        // A shot of 1000 x 2000 gives the pixel (333, 1800).
        return shot.At(shot.width / 3, shot.height * 9 / 10);
    };
    program.Step();
    const base::Color before = pixel();
    Core::GetService<FpsCounter::FpsCounterService>()->Show();
    program.StepSeconds(0.5);
    EXPECT_NE(pixel(), before);
    program.Restart();
    program.Step();
    EXPECT_EQ(pixel(), before);
}

} // namespace
} // namespace Halvern::TesterGUI
