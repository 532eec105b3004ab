/*
 * Reads a song from script statements and lays it out as timed notes. Arranger collects all tracks
 * first, then goes through the `play` lines in order, each placing a section's bars after those
 * already played. A section gives chords and a melody of equal length; tracks without patterns
 * play the melody, and the others follow the chords with their own patterns. Positions are kept in
 * bars and turned into seconds, with swing, only when a note is stored.
 */
#include "tools/bake/baking/sound/Score.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace bake {
namespace {

using Bar = std::vector<std::string>;

struct Chord {
    int root = 0; ///< Semitones above C.
    std::vector<int> intervals;
};

/// Takes the letter and its sharp or flat off the front of the name.
int TakePitchClass(const Statement& place, std::string_view& name) {
    // A letter's place in the string is its semitone above C, with spaces for the black keys: `e`
    // is 4 and `f` is 5.
    const size_t letter = name.empty() ? name.npos : std::string_view("c d ef g a b").find(char(std::tolower(name[0])));
    if (letter == name.npos)
        place.Fail(fmt::format("'{}' is not a note", name));
    name.remove_prefix(1);
    // The result can leave the range 0 to 11: `cb` gives -1 and `b#` gives 12. In `bb` the first
    // letter is the note and the second the flat, giving 10.
    const int shift = name.starts_with('#') ? 1 : name.starts_with('b') ? -1 : 0;
    name.remove_prefix(shift != 0);
    return int(letter) + shift;
}

Chord ReadChord(const Statement& place, std::string_view name) {
    const std::pair<std::string_view, std::vector<int>> kinds[] = {
        {"", {0, 4, 7}},       {"m", {0, 3, 7}},    {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}},
        {"M7", {0, 4, 7, 11}}, {"6", {0, 4, 7, 9}}, {"m6", {0, 3, 7, 9}}, {"dim", {0, 3, 6}}};
    const int root = TakePitchClass(place, name);
    // What is left of the name must match a suffix exactly: `Am7` has root 9 and the intervals of
    // `m7`.
    for (const auto& [suffix, intervals] : kinds)
        if (name == suffix)
            return {root, intervals};
    place.Fail(fmt::format("'{}' is not a kind of chord", name));
}

/// `x` is the whole chord in close position; 1, 3, 5, 7 and 8 are its single notes.
std::vector<int> ChordKeys(const Statement& place, const Chord& chord, std::string_view step, int lowest) {
    // Finds the pitch class within the octave that starts at `lowest`. The second remainder is
    // needed because C++ gives negative ones: C above 55 is -55 % 12 = -7, then 5, so key 60.
    const auto above = [lowest](int pitchClass) { return lowest + ((pitchClass - lowest) % 12 + 12) % 12; };
    std::vector<int> keys;
    if (step == "x") {
        // Every note is folded into the octave by itself, so the chord may be inverted: C major
        // above 55 gives 60, 64 and 55.
        for (const int interval : chord.intervals)
            keys.push_back(above(chord.root + interval));
        return keys;
    }
    const size_t degree = std::string_view("13578").find(step);
    if (degree == step.npos)
        place.Fail(fmt::format("'{}' is not a note of a chord", step));
    // A single note counts up from the root and may pass the octave. The step's place in the
    // string is also its place in the intervals; a chord of three notes has no fourth, so 7 plays
    // the octave, as 8 does.
    return {above(chord.root) + (degree < chord.intervals.size() ? chord.intervals[degree] : 12)};
}

// Starts with one bar and opens another at each `|`, so a bar line at either end leaves an empty
// bar and fails.
std::vector<Bar> ReadBars(const Statement& line, size_t firstArgument) {
    std::vector<Bar> bars(1);
    for (size_t i = firstArgument; i < line.arguments.size(); ++i) {
        if (line.arguments[i] == "|")
            bars.emplace_back();
        else
            bars.back().push_back(line.arguments[i]);
    }
    if (std::ranges::any_of(bars, &Bar::empty))
        line.Fail("a bar is empty");
    return bars;
}

class Arranger {
public:
    explicit Arranger(const Statement& song)
        : song(song), beat(60.0 / song.Number("tempo", 110)), beatsPerBar(song.Number("beats", 4)),
          swing(song.Number("swing", 0)) {}

    Score Arrange() {
        for (const Statement& line : song.children)
            if (line.keyword == "track")
                score.tracks.push_back({line.Argument(0), int(line.Number("program", Track::Drums)),
                                        int(line.Number("volume", 100)), int(line.Number("pan", 64))});
        // A second pass, so that tracks may be listed after the `play` lines that use them.
        for (const Statement& line : song.children) {
            if (line.keyword == "play")
                PlaySection(line);
            else if (line.keyword != "track" && line.keyword != "section")
                line.Fail("a song is made of 'track', 'section' and 'play'");
        }
        score.length = firstBar * beatsPerBar * beat;
        return score;
    }

private:
    const Statement& Find(const Statement& place, std::string_view keyword, std::string_view name) const {
        for (const Statement& line : song.children)
            if (line.keyword == keyword && line.Argument(0) == name)
                return line;
        place.Fail(fmt::format("there is no {} '{}'", keyword, name));
    }

    /// `play section melodyTrack accompanimentTracks...`
    void PlaySection(const Statement& play) {
        std::vector<Bar> melody;
        chords.clear();
        const Statement& section = Find(play, "section", play.Argument(0));
        // Lines other than `chords` count as melody, and several lines of a kind follow on from
        // each other.
        for (const Statement& line : section.children)
            std::ranges::move(ReadBars(line, 0), std::back_inserter(line.keyword == "chords" ? chords : melody));
        if (melody.size() != chords.size())
            section.Fail(fmt::format("{} bars of melody over {} bars of chords", melody.size(), chords.size()));

        for (size_t i = 1; i < play.arguments.size(); ++i) {
            const Statement& track = Find(play, "track", play.arguments[i]);
            if (track.children.empty())
                PlayBars(section, track, melody);
            // A drum line's first argument is its key, so its bars start one later.
            for (const Statement& pattern : track.children)
                PlayBars(pattern, track, ReadBars(pattern, pattern.keyword == "drum"));
        }
        // Moves on only after all tracks are done, because Seconds counts from `firstBar`.
        firstBar += double(chords.size());
    }

    /// Repeats the bars until the section ends. The steps of a bar share it evenly; `-` holds and `.` rests.
    void PlayBars(const Statement& line, const Statement& track, const std::vector<Bar>& bars) {
        const size_t trackIndex =
            std::ranges::find(score.tracks, track.Argument(0), &Track::name) - score.tracks.begin();
        // Notes from this index on are still sounding. It outlives the bar loop, so a `-` at the
        // start of a bar holds a note from the bar before.
        size_t firstSounding = score.notes.size();
        for (size_t bar = 0; bar < chords.size(); ++bar) {
            const Bar& steps = bars[bar % bars.size()];
            for (size_t i = 0; i < steps.size(); ++i) {
                const double from = double(i) / double(steps.size()), to = double(i + 1) / double(steps.size());
                // A rest also moves the index to the end of the list, so that a `-` after it
                // lengthens nothing.
                if (steps[i] != "-")
                    firstSounding = score.notes.size();
                if (steps[i] != "-" && steps[i] != ".") {
                    // The small addition keeps a beat that rounds to 0.9999999 from counting as
                    // off the beat.
                    const bool onBeat = std::fmod(from * beatsPerBar + 1e-6, 1) < 0.01;
                    // Chords share their bar evenly: with two of them, a step at 0.5 takes the
                    // second. `from` stays below 1, so the index is in range.
                    const Chord chord = ReadChord(line, chords[bar][size_t(from * double(chords[bar].size()))]);
                    for (const int key : Keys(line, track, steps[i], chord))
                        score.notes.push_back({trackIndex, key,
                                               steps[i] == "o" ? 55
                                               : onBeat        ? 98
                                                               : 84,
                                               Seconds(double(bar) + from)});
                }
                // Runs after each step, so every `-` moves the end of the held notes to the end of
                // that step.
                for (size_t n = firstSounding; n < score.notes.size(); ++n)
                    score.notes[n].length = Seconds(double(bar) + to) - score.notes[n].start - Breath;
            }
        }
    }

    static std::vector<int> Keys(const Statement& line, const Statement& track, const std::string& step,
                                 const Chord& chord) {
        // Any step other than `-` and `.` strikes the drum's one key.
        if (line.keyword == "drum")
            return {int(line.ToNumber(line.Argument(0)))};
        if (line.keyword == "pattern")
            return ChordKeys(line, chord, step, ReadKey(track, track.Option("from").value_or("g3")));
        return {ReadKey(line, step) + 12 * int(track.Number("octave", 0))};
    }

    /// Swing delays the middle of every beat by that share of a beat.
    double Seconds(double bar) const {
        const double beats = (firstBar + bar) * beatsPerBar;
        // The delay rises from 0 on the beat to its full size halfway and falls again: with a
        // swing of 0.2, beat 1.5 moves to 1.7 and beat 1.25 to 1.35.
        return (beats + swing * (1 - std::abs(2 * std::fmod(beats, 1) - 1))) * beat;
    }

    static constexpr double Breath = 0.02; ///< Seconds between a note and the next.

    const Statement& song;
    double beat; ///< Seconds.
    double beatsPerBar;
    double swing;
    // The number of bars played so far, and by the end the length of the song in bars.
    double firstBar = 0;
    std::vector<Bar> chords;
    Score score;
};

} // namespace

int ReadKey(const Statement& place, std::string_view name) {
    const int pitchClass = TakePitchClass(place, name);
    // Octave 4 starts at key 60, so `c4` is 0 + 12 * 5 = 60 and `g3` is 55.
    return pitchClass + 12 * (int(place.ToNumber(name)) + 1);
}

Score ReadSong(const Statement& song) {
    return Arranger(song).Arrange();
}

} // namespace bake
