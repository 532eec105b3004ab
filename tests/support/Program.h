#pragma once

#include "base/Clock.h"
#include "base/Log.h"

#include <string>
#include <vector>

namespace test {

/// The real engine on a fake clock, a fixed seed and a temporary data folder, for the length of one test.
/// The test fails on any error line that it did not take with TakeErrors.
class Program : public base::Tracked {
public:
    static constexpr double FrameSeconds = 1.0 / 60;

    /// `boot` runs after the engine has started, and again at every restart: it registers types and loads a scene.
    explicit Program(std::function<void()> boot = {}, std::uint64_t seed = 1);
    ~Program() override;

    void Step(int frames = 1);
    void StepSeconds(double seconds);
    /// False when the time ran out first.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, double seconds = 30);

    /// Ends the program as closing its window does.
    void Quit();
    /// Ends it without warning, as a crash does.
    void Kill();
    /// Starts it again from what is on disk, after quitting if it still runs. The calendar goes on.
    void Restart();

    base::FakeClock& Clock() { return *clock; }
    const std::string& DataFolder() const { return dataFolder; }
    /// Makes a file available as a resource, in front of the shipped ones.
    void WriteAsset(const std::string& file, std::string_view content);

    /// Every line of this run so far.
    const std::vector<base::LogLine>& Log() const { return log; }
    bool HasLogged(std::string_view part) const;
    /// Excuses the error lines so far that contain the text, and counts them.
    int TakeErrors(std::string_view part);

private:
    void Start();
    void OnLogLine(const base::LogLine& line);

    std::function<void()> boot;
    std::uint64_t seed;
    std::string dataFolder;
    std::shared_ptr<base::FakeClock> clock;
    std::vector<base::LogLine> log;
    std::vector<std::string> errors;
    bool running = false;
};

} // namespace test
