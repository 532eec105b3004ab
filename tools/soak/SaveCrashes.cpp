#include "tools/soak/SaveCrashes.h"

#include "app/wiring/Boot.h"
#include "base/Errors.h"
#include "engine/storage/Folders.h"
#include "game/core/flow/GameManager.h"
#include "game/core/save/DataSaver.h"
#include "tools/drive/driver/Driver.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <random>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace game {
namespace {

/// The game, which notes the money that each start loads and every error it logs.
class Starter : public drive::Driver {
public:
    Starter(const std::string& folder, std::uint64_t seed)
        : Driver({.dataFolder = folder, .assetFolders = {}, .boot = app::Boot, .seed = seed}) {}
    ~Starter() override { Kill(); }

    std::optional<float> loaded;
    std::vector<std::string> errors;

    void Begin() {
        loaded.reset();
        Restart();
        if (!StepUntil([] { return GameManager::Instance() && GameManager::Instance()->IsGameInitialized(); }, 60))
            throw std::runtime_error("The game does not start.");
    }

private:
    void OnStarting() override {
        DataSaver::OnDataLoaded() += {this, [this] { loaded = DataSaver::Instance()->GetDollars(); }};
        base::LogWritten() += {this, [this](const base::LogLine& line) {
                                   if (line.IsError())
                                       errors.push_back(line.text);
                               }};
    }
};

/// Microseconds since the first call, in this process.
std::int64_t Since() {
    static const auto first = std::chrono::system_clock::now();
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now() - first).count();
}

/// A child that prints lines, and the end of them read so far.
class Child {
public:
    /// Its calendar begins that many microseconds after the common start.
    Child(const std::string& program, const std::string& folder, std::uint64_t seed, std::int64_t microseconds) {
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0)
            throw std::runtime_error("Cannot make a pipe.");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        const std::string seedText = std::to_string(seed);
        const std::string since = std::to_string(microseconds);
        const char* arguments[] = {program.c_str(), "--seed",      seedText.c_str(), "saver",
                                   folder.c_str(),  since.c_str(), nullptr};
        const int failed =
            posix_spawn(&pid, program.c_str(), &actions, nullptr, const_cast<char**>(arguments), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(ends[1]);
        output = ends[0];
        if (failed)
            throw std::runtime_error("Cannot start " + program);
    }
    ~Child() {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        ::close(output);
    }

    /// Reads what has come within that many milliseconds. False at the end of the output.
    bool Read(int milliseconds, const std::function<void(const std::string&)>& line) {
        pollfd wanted{output, POLLIN, 0};
        if (::poll(&wanted, 1, milliseconds) <= 0)
            return true;
        char buffer[4096];
        const ssize_t count = ::read(output, buffer, sizeof buffer);
        if (count <= 0)
            return false;
        pending.append(buffer, count);
        for (std::size_t end; (end = pending.find('\n')) != pending.npos; pending.erase(0, end + 1))
            line(pending.substr(0, end));
        return true;
    }

    void Kill() {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }

private:
    pid_t pid = -1;
    int output = -1;
    std::string pending;
};

/// Fills the disk but for about `margin` bytes.
void Fill(const std::string& ballast, std::uintmax_t margin) {
    const int file = ::open(ballast.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const std::vector<char> block(1 << 16, 'x');
    std::uintmax_t written = 0;
    for (ssize_t count; (count = ::write(file, block.data(), block.size())) > 0;)
        written += count;
    while (::write(file, block.data(), 1) > 0)
        ++written;
    ::ftruncate(file, static_cast<off_t>(written > margin ? written - margin : 0));
    ::close(file);
}

bool IsNoRoom(const std::string& error) {
    return error.find(std::strerror(ENOSPC)) != error.npos;
}

} // namespace

int RunSaver(const std::string& folder, std::uint64_t seed, std::int64_t microseconds) {
    Starter game(folder, seed);
    // Every start's calendar begins at the same moment; the copies of earlier children must stay in the past, and each
    // line says how far this one's calendar has gone, which runs ahead of real time.
    game.Clock().MoveCalendar(base::TimeSpan::FromSeconds(static_cast<double>(microseconds) / 1e6).ticks);
    const auto calendar = [&] { return microseconds + std::llround(game.Clock().Elapsed() * 1e6); };
    game.Begin();
    fmt::print("loaded {:.0f} {}\n", game.loaded.value_or(-1), calendar());
    std::fflush(stdout);
    // A frame between saves, as in play: saves within one frame of the fake clock would share their time stamp, and the
    // cloud copy wins a tie.
    for (;;) {
        DataSaver::Instance()->IncreaseDollars(1);
        fmt::print("saved {:.0f} {}\n", DataSaver::Instance()->GetDollars(), calendar());
        for (const std::string& error : std::exchange(game.errors, {}))
            fmt::print("error {}\n", error);
        std::fflush(stdout);
        game.Step();
    }
}

CrashFigures KillWhileSaving(const std::string& program, const std::string& folder, int kills, std::uint64_t seed) {
    CrashFigures figures;
    std::mt19937_64 random(seed);
    std::optional<float> lastSaved, firstLoaded;
    std::int64_t latest = 0; ///< The furthest calendar that a child has stamped a save with, in microseconds.
    while (figures.kills < kills) {
        // A child killed before it said anything may have gone as far as its start allows.
        const std::int64_t begins = std::max(Since(), latest + 1'000'000);
        latest = begins + 61'000'000;
        bool told = false;
        Child child(program, folder, seed + figures.kills, begins);
        std::optional<float> loaded;
        const auto read = [&](const std::string& line) {
            if (line.starts_with("loaded ") || line.starts_with("saved ")) {
                latest = std::max<std::int64_t>(told ? latest : begins, std::stoll(line.substr(line.rfind(' ') + 1)));
                told = true;
            }
            if (line.starts_with("loaded ")) {
                loaded = std::stof(line.substr(7));
                // A save in flight as the last one was killed may have landed, or not.
                const bool kept = !lastSaved || *loaded == *lastSaved || *loaded == *lastSaved + 1;
                const bool fellBack = firstLoaded && *loaded == *firstLoaded && lastSaved != firstLoaded;
                if (!kept || fellBack)
                    figures.faults.push_back(
                        fmt::format("Kill {}: the start loaded ${:.0f}, the last save held ${:.0f}.", figures.kills,
                                    *loaded, lastSaved.value_or(-1)));
                firstLoaded = firstLoaded.value_or(*loaded);
                lastSaved = loaded;
            } else if (line.starts_with("saved ")) {
                lastSaved = std::stof(line.substr(6));
            } else if (line.starts_with("error ")) {
                figures.faults.push_back(fmt::format("Kill {}: {}", figures.kills, line));
            }
        };
        // Most kills come while saving; some while the game starts and loads.
        const bool duringStart = std::uniform_int_distribution(0, 9)(random) == 0;
        const auto start = std::chrono::steady_clock::now();
        const auto waited = [&] { return std::chrono::steady_clock::now() - start; };
        while (!loaded && waited() < std::chrono::seconds(60) &&
               !(duringStart && waited() > std::chrono::milliseconds(random() % 1500))) {
            if (!child.Read(5, read))
                break;
        }
        if (!loaded && !duringStart) {
            figures.faults.push_back(fmt::format("Kill {}: the game did not start.", figures.kills));
            break;
        }
        if (loaded) {
            const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(random() % 150000);
            while (std::chrono::steady_clock::now() < until)
                child.Read(1, read);
        }
        child.Kill();
        while (child.Read(0, read)) {
        }
        ++figures.kills;
    }
    return figures;
}

CrashFigures FillDisk(const std::string& folder, int rounds, std::uint64_t seed) {
    CrashFigures figures;
    std::mt19937_64 random(seed);
    Starter game(folder, seed);
    game.Begin();
    const std::string ballast = folder + "/ballast";
    const float newGame = *game.loaded;
    DataSaver::Instance()->IncreaseDollars(1);
    for (; figures.rounds < rounds; ++figures.rounds) {
        const std::size_t saveSize = std::filesystem::file_size(engine::Folders::Files() + "/supermarket_save");
        float completed = DataSaver::Instance()->GetDollars();
        Fill(ballast, random() % (3 * saveSize));
        float tried = completed;
        for (int save = 0; save < 4; ++save) {
            DataSaver::Instance()->IncreaseDollars(1);
            tried = DataSaver::Instance()->GetDollars();
            const auto errors = std::exchange(game.errors, {});
            figures.failedWrites += errors.empty() ? 0 : 1;
            if (errors.empty())
                completed = tried;
            for (const std::string& error : errors) {
                if (!IsNoRoom(error))
                    figures.faults.push_back(fmt::format("Round {}: {}", figures.rounds, error));
            }
        }
        if (random() % 2)
            game.Kill();
        // The disk is still full when the game starts again.
        game.Begin();
        game.errors.clear();
        if (!game.loaded || *game.loaded < completed || *game.loaded > tried || *game.loaded == newGame)
            figures.faults.push_back(fmt::format("Round {}: the start loaded ${:.0f}, the last completed save held "
                                                 "${:.0f}, the last attempt ${:.0f}.",
                                                 figures.rounds, game.loaded.value_or(-1), completed, tried));
        std::filesystem::remove(ballast);
    }
    return figures;
}

} // namespace game
