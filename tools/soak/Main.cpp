#include "base/Files.h"
#include "tools/soak/Monkey.h"
#include "tools/soak/SaveCrashes.h"

#include <CLI/CLI.hpp>
#include <filesystem>

namespace {

int Finish(const std::vector<std::string>& faults, const std::string& summary) {
    for (const std::string& fault : faults)
        fmt::print("FAULT {}\n", fault);
    fmt::print("{}{}\n", summary, faults.empty() ? "" : fmt::format(", {} fault(s)", faults.size()));
    return faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

int Play(const std::string& folder, std::uint64_t seed, long frames) {
    game::Monkey monkey(folder, seed);
    const game::Monkey::Figures& figures = monkey.Play(frames);
    const auto& memory = figures.memory;
    std::vector<std::string> faults = figures.faults;
    // After its first minutes, when the caches have filled, the program should keep its size. The heap in use tells
    // that exactly, and so is held to a small margin. The resident size is held to one as well, but not under
    // AddressSanitizer: there it grows by itself, by nearly a third from the tenth minute to the millionth frame and in
    // bursts of a hundred megabytes, as the sanitizer's quarantine of freed blocks fills and it keeps the call stack of
    // every allocation, while the heap stays level.
    const auto grew = [&](const std::vector<double>& figure, double share, double megabytes, const char* what) {
        if (figure.size() < 8)
            return;
        const double early = *std::max_element(figure.begin() + 2, figure.begin() + figure.size() / 2);
        const double late = *std::max_element(figure.begin() + figure.size() / 2, figure.end());
        if (late > early * (1 + share) + megabytes)
            faults.push_back(fmt::format("{} grew from {:.0f} MB to {:.0f} MB.", what, early, late));
    };
    grew(figures.heap, 0.05, 5, "The heap");
#if !defined(__SANITIZE_ADDRESS__)
    grew(memory, 0.15, 30, "Memory");
#endif
    return Finish(faults, fmt::format("play seed {}: {} frames, {} days, {} restarts, {} crashes, {} fault switches, "
                                      "memory {:.0f} MB at peak, by minute {:.0f}, heap by minute {:.0f}",
                                      seed, figures.frames, figures.days, figures.restarts, figures.crashes,
                                      figures.faultSwitches, figures.peakMegabytes, fmt::join(memory, " "),
                                      fmt::join(figures.heap, " ")));
}

} // namespace

// A failure that nothing here handles stops the tool with its message, which is what a tool should do.
int main(int count, char** arguments) { // NOLINT(bugprone-exception-escape)
    CLI::App options("Plays the game hard: at random, through crashes and on a full disk.");
    options.require_subcommand(1);
    std::uint64_t seed = 1;
    long frames = 60 * 60;
    int kills = 100, rounds = 20;
    std::string within, folder;
    options.add_option("--seed", seed, "Of the random player and the game")->capture_default_str();

    CLI::App* play = options.add_subcommand("play", "Random touches, keys, focus changes and stand-in faults");
    play->add_option("--frames", frames, "Sixty to a second of game time")->capture_default_str();
    CLI::App* kill = options.add_subcommand("kills", "Kill the game at random moments while it saves");
    kill->add_option("--kills", kills)->capture_default_str();
    CLI::App* full = options.add_subcommand("full", "Save on a disk that fills up");
    full->add_option("--rounds", rounds)->capture_default_str();
    for (CLI::App* command : {play, kill, full})
        command->add_option("--within", within, "The folder in which to make the data folder");
    CLI::App* saver = options.add_subcommand("saver", "The child that the kills are aimed at")->group("");
    std::int64_t late = 0;
    saver->add_option("folder", folder)->required();
    saver->add_option("microseconds", late);
    CLI11_PARSE(options, count, arguments);

    if (saver->parsed())
        return game::RunSaver(folder, seed, late);
    folder = base::CreateTemporaryFolder("supermarket-soak", within);
    int status = EXIT_FAILURE;
    try {
        if (play->parsed()) {
            status = Play(folder, seed, frames);
        } else if (kill->parsed()) {
            const auto figures =
                game::KillWhileSaving(std::filesystem::read_symlink("/proc/self/exe"), folder, kills, seed);
            status = Finish(figures.faults, fmt::format("kills seed {}: {} kills", seed, figures.kills));
        } else {
            const auto figures = game::FillDisk(folder, rounds, seed);
            status = Finish(figures.faults, fmt::format("full seed {}: {} rounds, {} saves failed for want of room",
                                                        seed, figures.rounds, figures.failedWrites));
        }
    } catch (const std::exception& error) {
        fmt::print("FAULT {}\n", error.what());
    }
    std::filesystem::remove_all(folder);
    return status;
}
