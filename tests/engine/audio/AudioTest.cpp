/*
 * Plays a generated one-second clip two ways: through a loopback output whose mixed samples are
 * measured, and with no loopback opened, where stepping the program is what moves the source on.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioSource.h"
#include "tests/support/Program.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

/// One second of a square wave, as an 8-bit WAV file.
std::string Buzz() {
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes, at the first of which a plain literal would end. The
    // bytes 40 1f are 8000, both the sample rate and the data size, hence one second.
    std::string file = "RIFF\x64\x1f\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x40\x1f\0\0\1\0\x08\0data\x40\x1f\0\0"s;
    for (int sample = 0; sample < 8000; ++sample)
        file += sample % 20 < 10 ? '\xc0' : '\x40';
    return file;
}

float Peak() {
    // This first mix is thrown away, so the peak is read 0.05 s after the latest change.
    Audio::Mix(0.05f);
    return std::ranges::max(Audio::Mix(0.05f));
}

TEST(Audio, SoundReachesTheOutputAtItsVolume) {
    test::Program program(&Audio::OpenLoopback);
    program.WriteAsset("Buzz.wav", Buzz());
    const auto loading = AudioClip::LoadAsync("Buzz");
    ASSERT_TRUE(program.StepUntil([&] { return loading.IsDone(); }));
    const auto source = SceneObject::Create("source")->Add<AudioSource>();
    source->SetClip(loading.Result());
    source->Play();
    const float full = Peak();
    EXPECT_GT(full, 0.2f);
    source->SetVolume(0.5f);
    EXPECT_NEAR(Peak(), full / 2, 0.03f);
    source->SetMuted(true);
    EXPECT_LT(Peak(), 0.001f);
}

TEST(Audio, SourcesKeepTimeWithoutADevice) {
    test::Program program;
    program.WriteAsset("Buzz.wav", Buzz());
    const auto source = SceneObject::Create("source")->Add<AudioSource>();
    source->SetClip(AudioClip::Load("Buzz"));
    source->SetPitch(2);
    source->Play();
    // At pitch 2 this uses 0.6 s of the clip. The 0.15 s after the pause bring it to 0.9 s, the
    // last 0.1 s past its end; were the pause counted, it would have ended long before.
    program.StepSeconds(0.3);
    source->Pause();
    program.StepSeconds(5);
    source->Play();
    program.StepSeconds(0.15);
    EXPECT_TRUE(source->IsPlaying());
    program.StepSeconds(0.1);
    EXPECT_FALSE(source->IsPlaying());
}

} // namespace
