/*
 * Plays a store for a number of days and prints a table row after each. The store lives in the
 * folder given by `--data-dir`, or else in a temporary one that is removed at the end, after a
 * failure as well.
 */
#include "base/Files.h"
#include "tools/balance/Shopkeeper.h"

#include <CLI/CLI.hpp>
#include <filesystem>

namespace {

void Play(const std::string& dataFolder, int days, std::uint64_t seed) {
    game::Shopkeeper keeper(dataFolder, seed);
    fmt::print("| Day | Minutes | Customers | Takings | Profit | Money | Level | Bought | Saving for |\n"
               "|---|---|---|---|---|---|---|---|---|\n");
    for (int number = 1; number <= days; ++number) {
        const game::Shopkeeper::Day day = keeper.PlayDay();
        fmt::print("| {} | {:.1f} | {} | ${:.0f} | ${:.0f} | ${:.0f} | {} | {} | {} |\n", number, day.minutes,
                   day.customers, day.takings, day.profit, day.money, day.level, fmt::join(day.bought, ", "), day.goal);
        // A day can take minutes, so its row is pushed out at once, even when the output goes to a
        // pipe or a file.
        std::fflush(stdout);
    }
}

} // namespace

// A failure that nothing here handles stops the tool with its message, which is what a tool should do.
int main(int count, char** arguments) { // NOLINT(bugprone-exception-escape)
    CLI::App options("Lets a bot run a new store, and prints how it fares.");
    int days = 10;
    std::uint64_t seed = 1;
    std::string kept;
    options.add_option("--days", days, "How many days to play");
    options.add_option("--seed", seed, "Of the random generator");
    options.add_option("--data-dir", kept, "Kept afterwards, to play on from; without it the store is thrown away");
    CLI11_PARSE(options, count, arguments);

    std::string folder = kept;
    int status = EXIT_SUCCESS;
    try {
        if (folder.empty())
            folder = base::CreateTemporaryFolder("supermarket-balance");
        Play(folder, days, seed);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        status = EXIT_FAILURE;
    }
    // Asks `kept`, so that a folder the user named stays. The shopkeeper is destroyed when `Play`
    // returns or throws, so it is gone before its data. `folder` is empty if creating it failed.
    if (kept.empty() && !folder.empty())
        std::filesystem::remove_all(folder);
    return status;
}
