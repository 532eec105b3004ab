/*
 * Checks the two sources of sound: the notes read from a song's text, and the levelling and fading
 * of raw samples.
 */
#include "tools/bake/baking/sound/Samples.h"
#include "tools/bake/baking/sound/Score.h"

#include <cmath>
#include <gtest/gtest.h>

namespace bake {
namespace {

TEST(Songs, MelodyAndAccompanimentFollowTheBars) {
    const Score score = ReadSong(ParseStatements(R"(
song tune tempo=120
    track lead program=1
    track bass program=32 from=c2
        pattern 1 5
    section verse
        chords C | F Bbm
        melody c4 . . f#4 | - - bb4 .
    play verse bass
    play verse lead
)",
                                                 "test.sound")[0]);
    std::vector<std::tuple<int, double, double>> notes;
    for (const Note& note : score.notes)
        notes.emplace_back(note.key, note.start, std::round(note.length * 10) / 10);
    // At tempo 120 a bar lasts 2 seconds. The bass plays the first two bars and the lead the next
    // two, so the melody starts at 4. Bbm holds the second half of its bar, where the pattern asks
    // for the fifth: 46 + 7 = 53. Each dash lengthens f#4 by half a second, to 1.5.
    const decltype(notes) expected{{36, 0, 1},   {43, 1, 1},     {41, 2, 1},  {53, 3, 1},
                                   {60, 4, 0.5}, {66, 5.5, 1.5}, {70, 7, 0.5}};
    EXPECT_EQ(notes, expected);
    EXPECT_EQ(score.length, 8);
}

TEST(Cues, AreBroughtToOneLoudnessAndEndInSilence) {
    // One cue is far too quiet and one far beyond full scale; both must reach 0.2 in the middle,
    // away from the fades.
    for (const float amplitude : {0.01f, 40.0f}) {
        Samples cue{1, std::vector(SampleRate, amplitude)};
        cue.SetLoudness(0.2f, 0.1f);
        cue.TrimAndFade();
        EXPECT_NEAR(cue.values[SampleRate / 2], 0.2f, 1e-3f);
        EXPECT_EQ(cue.values.front(), 0);
        EXPECT_EQ(cue.values.back(), 0);
    }
}

} // namespace
} // namespace bake
