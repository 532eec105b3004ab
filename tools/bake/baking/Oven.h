#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace bake {

/// How to make one run-time file.
struct Recipe {
    std::string output;      ///< Relative to the output folder.
    std::string ingredients; ///< Everything the result depends on; the file is made again when this changes.
    std::function<void(const std::filesystem::path&)> make;
};

/// Makes the files that are missing or out of date, and remembers from run to run what each was made from.
class Oven {
public:
    /// A new `toolVersion` puts every file out of date.
    Oven(std::filesystem::path outputFolder, std::string toolVersion);

    /// Runs the recipes on up to `threads` threads. Throws the first failure after all the others have finished.
    void Bake(const std::vector<Recipe>& recipes, unsigned threads);
    /// Deletes what earlier runs made and this one was not asked for.
    void RemoveLeftovers();

    int BakedCount() const { return bakedCount; }

private:
    void SaveLedger() const;

    std::filesystem::path folder;
    std::string version;
    std::map<std::string, size_t> ledger; ///< Digest of each file's ingredients.
    std::vector<std::string> requested;
    int bakedCount = 0;
};

} // namespace bake
