#pragma once

#include "tools/drive/driver/Driver.h"

#include <string>
#include <vector>

namespace test {

/// The real engine on a fake clock, a fixed seed and a temporary data folder, for the length of one test.
/// The test fails on any error line that it did not take with TakeErrors.
class Program : public drive::Driver {
public:
    /// `boot` runs after the engine has started, and again at every restart: it registers types and loads a scene.
    explicit Program(std::function<void()> boot = {}, std::uint64_t seed = 1);
    ~Program() override;

    /// Makes a file available as a resource, in front of the shipped ones.
    void WriteAsset(const std::string& file, std::string_view content);

    /// Every line of this run so far.
    const std::vector<base::LogLine>& Log() const { return log; }
    bool HasLogged(std::string_view part) const;
    /// Excuses the error lines so far that contain the text, and counts them.
    int TakeErrors(std::string_view part);

private:
    void OnStarting() override;
    void OnLogLine(const base::LogLine& line);

    std::vector<base::LogLine> log;
    std::vector<std::string> errors;
};

} // namespace test
