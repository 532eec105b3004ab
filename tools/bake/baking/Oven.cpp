/*
 * Bakes recipes into files and skips those whose digest and file are still in place. The
 * constructor loads the ledger of earlier runs, Bake compares it with the recipes, runs the due
 * ones on several threads and records each success, and RemoveLeftovers drops what no Bake call
 * asked for. The ledger and the list of requested outputs tie these together, so RemoveLeftovers
 * belongs after the last Bake.
 */
#include "tools/bake/baking/Oven.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <mutex>
#include <thread>

namespace bake {
namespace {

constexpr auto LedgerName = ".ledger";

} // namespace

Oven::Oven(std::filesystem::path outputFolder, std::string toolVersion)
    : folder(std::move(outputFolder)), version(std::move(toolVersion)) {
    std::filesystem::create_directories(folder);
    std::ifstream stream(folder / LedgerName);
    size_t digest = 0;
    // Reads the pairs in the order SaveLedger writes them. With no ledger file the loop ends at
    // once and every recipe is due.
    for (std::string output; stream >> digest >> std::quoted(output);)
        ledger[output] = digest;
}

void Oven::Bake(const std::vector<Recipe>& recipes, unsigned threads) {
    std::vector<std::pair<const Recipe*, size_t>> due;
    for (const Recipe& recipe : recipes) {
        if (std::ranges::count(requested, recipe.output))
            throw std::runtime_error(recipe.output + " is defined twice");
        requested.push_back(recipe.output);
        const size_t digest = std::hash<std::string>()(version + recipe.ingredients);
        // An output not seen before gets the digest 0 here. A matching digest is not enough, since
        // the file may have been deleted.
        if (ledger[recipe.output] == digest && std::filesystem::exists(folder / recipe.output))
            continue;
        ledger[recipe.output] = 0;
        std::filesystem::create_directories((folder / recipe.output).parent_path());
        due.emplace_back(&recipe, digest);
    }
    // A run that is cut short must not leave a half-written file recorded as good.
    SaveLedger();

    std::atomic<size_t> next = 0;
    std::mutex mutex;
    std::exception_ptr failure;
    const auto work = [&] {
        // The atomic counter hands each index to exactly one thread, so a slow recipe holds up
        // only its own thread.
        for (size_t i = next++; i < due.size(); i = next++) {
            const auto [recipe, digest] = due[i];
            try {
                recipe->make(folder / recipe->output);
                // The lock covers the bookkeeping alone; the recipes themselves run side by side.
                const std::scoped_lock lock(mutex);
                ledger[recipe->output] = digest;
                ++bakedCount;
            } catch (const std::exception&) {
                const std::scoped_lock lock(mutex);
                // Only the first failure is kept. The failed output keeps the digest 0 in the
                // ledger, which makes it due again in the next run.
                failure = failure ? failure : std::current_exception();
            }
        }
    };
    {
        std::vector<std::jthread> others;
        // Counts from 1 because the calling thread works too: 8 threads and 3 due recipes start 2
        // others.
        for (size_t i = 1; i < std::min<size_t>(threads, due.size()); ++i)
            others.emplace_back(work);
        work();
    }
    // The block above has joined the other threads, so the ledger is at rest. Saving before the
    // rethrow keeps the files that did succeed.
    SaveLedger();
    if (failure)
        std::rethrow_exception(failure);
}

void Oven::RemoveLeftovers() {
    std::erase_if(ledger, [this](const auto& entry) {
        if (std::ranges::count(requested, entry.first))
            return false;
        std::filesystem::remove(folder / entry.first);
        return true;
    });
    SaveLedger();
}

void Oven::SaveLedger() const {
    std::ofstream stream(folder / LedgerName);
    for (const auto& [output, digest] : ledger)
        stream << digest << ' ' << std::quoted(output) << '\n';
}

} // namespace bake
