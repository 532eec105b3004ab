#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game {

/// What a series of crashes or failed writes found. A fault is a start that lost a save that had been completed, or
/// that fell back to the new game's save.
struct CrashFigures {
    int kills = 0;
    int rounds = 0;
    int failedWrites = 0;
    std::vector<std::string> faults;
};

/// Run in a child: starts the game on the folder, prints "loaded DOLLARS", then saves as fast as it can, a dollar more
/// each time, and prints "saved DOLLARS" once each save has been written. Its calendar runs that late.
int RunSaver(const std::string& folder, std::uint64_t seed, std::int64_t microseconds);

/// Starts `program saver FOLDER` again and again and kills it at random moments, mostly while it saves.
CrashFigures KillWhileSaving(const std::string& program, const std::string& folder, int kills, std::uint64_t seed);

/// Plays on a folder whose disk is small: fills the disk to within a random margin, saves, crashes or quits, and starts
/// again on the full disk, then frees it.
CrashFigures FillDisk(const std::string& folder, int rounds, std::uint64_t seed);

} // namespace game
