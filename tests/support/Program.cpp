/*
 * Runs the engine in a temporary folder for one test and collects its log lines. Errors go into a
 * second list as well, from which TakeErrors removes the expected ones; what is left fails the
 * test in the destructor.
 */
#include "tests/support/Program.h"

#include "base/Files.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace test {
namespace {

drive::Driver::Options OptionsFor(std::function<void()> boot, std::uint64_t seed) {
    const std::string folder = base::CreateTemporaryFolder("supermarket-test");
    return {folder, {TEST_ASSETS, folder + "/assets"}, std::move(boot), seed};
}

} // namespace

Program::Program(std::function<void()> boot, std::uint64_t seed) : Driver(OptionsFor(std::move(boot), seed)) {
    // Started here and not in the base constructor, because only now do the lists exist and does
    // the virtual OnStarting reach this class.
    Start();
}

Program::~Program() {
    if (IsRunning())
        Quit();
    for (const std::string& error : errors)
        ADD_FAILURE() << "Unexpected error line: " << error;
    std::filesystem::remove_all(DataFolder());
}

void Program::OnStarting() {
    // Only the log begins anew at a restart. Errors of earlier runs stay until they are taken.
    log.clear();
    base::LogWritten() += {this, &Program::OnLogLine};
}

void Program::WriteAsset(const std::string& file, std::string_view content) {
    const std::filesystem::path path = DataFolder() + "/assets/" + file;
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
