#include "tests/support/Program.h"

#include "base/DateTime.h"
#include "base/Files.h"
#include "base/MainThread.h"
#include "base/Random.h"
#include "engine/host/Engine.h"
#include "engine/scene/Resources.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace test {
namespace {

constexpr double LongestBackgroundWork = 30;

std::string MakeTemporaryFolder() {
    std::string path = std::filesystem::temp_directory_path() / "supermarket-test-XXXXXX";
    if (!mkdtemp(path.data()))
        throw std::runtime_error("Cannot create " + path);
    return path;
}

} // namespace

Program::Program(std::function<void()> boot, std::uint64_t seed)
    : boot(std::move(boot)), seed(seed), dataFolder(MakeTemporaryFolder()),
      clock(std::make_shared<base::FakeClock>(base::DateTime::From(2026, 6, 15, 12).ticks)) {
    Start();
}

Program::~Program() {
    if (running)
        Quit();
    for (const std::string& error : errors)
        ADD_FAILURE() << "Unexpected error line: " << error;
    std::filesystem::remove_all(dataFolder);
}

void Program::Start() {
    engine::ResetEngine();
    log.clear();
    clock = std::make_shared<base::FakeClock>(clock->UtcTicks());
    base::Clock::SetSource(clock);
    base::Random::Seed(seed);
    base::LogWritten() += {this, &Program::OnLogLine};

    engine::StartEngine(dataFolder);
    engine::Resources::AddFolder(TEST_ASSETS);
    engine::Resources::AddFolder(dataFolder + "/assets");
    running = true;
    if (boot)
        boot();
}

void Program::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        if (!base::BackgroundWork::WaitForAll(LongestBackgroundWork))
            throw std::runtime_error("Background work does not end.");
        clock->Advance(FrameSeconds);
        engine::RunFrame();
    }
}

void Program::StepSeconds(double seconds) {
    Step(static_cast<int>(std::lround(seconds / FrameSeconds)));
}

bool Program::StepUntil(const std::function<bool()>& condition, double seconds) {
    for (const double end = clock->Elapsed() + seconds; !condition(); Step()) {
        if (clock->Elapsed() >= end)
            return false;
    }
    return true;
}

void Program::Quit() {
    engine::QuitEngine();
    Kill();
}

void Program::Kill() {
    engine::ResetEngine();
    running = false;
}

void Program::Restart() {
    if (running)
        Quit();
    Start();
}

void Program::WriteAsset(const std::string& file, std::string_view content) {
    const std::filesystem::path path = dataFolder + "/assets/" + file;
    base::CreateFolder(path.parent_path());
    base::ReplaceFile(path, content);
}

void Program::OnLogLine(const base::LogLine& line) {
    log.push_back(line);
    if (line.IsError())
        errors.push_back(line.text);
}

bool Program::HasLogged(std::string_view part) const {
    return std::ranges::any_of(log, [&](const base::LogLine& line) { return line.text.find(part) != line.text.npos; });
}

int Program::TakeErrors(std::string_view part) {
    return static_cast<int>(
        std::erase_if(errors, [&](const std::string& error) { return error.find(part) != error.npos; }));
}

} // namespace test
