#pragma once

#include "tools/bake/baking/Statement.h"

namespace bake {

/// A General MIDI instrument and its place in the mix.
struct Track {
    static constexpr int Drums = -1;

    std::string name;
    int program = 0;
    int volume = 100; ///< 0 to 127.
    int pan = 64;     ///< 0 is left and 127 right.
};

struct Note {
    size_t track = 0;
    int key = 60;
    int velocity = 96;
    double start = 0;  ///< Seconds.
    double length = 0; ///< Seconds.
};

struct Score {
    std::vector<Track> tracks;
    std::vector<Note> notes;
    double length = 0; ///< Seconds.
};

/// The MIDI key of a name such as "c4", "f#5" or "bb3".
int ReadKey(const Statement& place, std::string_view name);
/// Plays a `song` statement out into timed notes. The notation is described in docs/art.md.
Score ReadSong(const Statement& song);

} // namespace bake
