#pragma once

#include "sdk/core/Vocabulary.h"

namespace Halvern::Config {

/// The permanent patch on the device, with the counter-patch that undoes it.
class PatchStore {
public:
    static constexpr char LastPatchFilename[] = "lastPatch.json";
    static constexpr char LastCounterPatchFilename[] = "lastCounterPatch.json";
    static constexpr char LastPatchIdKey[] = "Core_LastPatchId";
    static constexpr char PatchedConfigHashKey[] = "Core_PatchedConfigHash";

    static bool HasPatch();
    /// Whether the patch was made for the configuration of that digest.
    static bool BelongsTo(const std::string& buildDigest);
    static bool Holds(std::string_view patchText);
    /// Empty when the file is missing or cannot be read.
    static std::string PatchText();
    static std::string CounterPatchText();

    /// Throws IoError, and then leaves the earlier patch stored.
    static void Save(std::string_view patchText, std::string_view counterPatchText, const std::string& buildDigest);
    /// Keeps the digest.
    static void Delete();
    static void Reset();
};

} // namespace Halvern::Config

// The rest of the SDK names these without the namespace; only the configuration itself is Config::Config.
namespace Halvern {
using Config::PatchStore;
} // namespace Halvern
