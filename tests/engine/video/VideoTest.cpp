/*
 * Writes short clips of numbered pictures, then reads them back directly or plays them into a
 * texture. Each picture can be told from its grey level and the place of its bar, so order and
 * timing show in single pixels. The texture's version counts the pictures shown, and at 12 a
 * second it can be worked out from the time stepped. Cut, damaged and foreign files are made from
 * the bytes of good clips or from plain text.
 */
#include "engine/render/Texture.h"
#include "engine/video/VideoPlayer.h"
#include "engine/video/VideoReader.h"
#include "engine/video/VideoWriter.h"
#include "tests/support/Program.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

using namespace engine;

/// Picture n of a test clip: a grey level that rises with n, and a white bar that moves along it.
Bitmap Picture(int n, int width = 64, int height = 48) {
    // The factor puts the same byte into all three channels: n = 3 gives 60, or 0x3C3C3C. Beyond n
    // = 12 the level no longer fits a byte and would carry into the next channel.
    Bitmap picture = Bitmap::Filled(width, height, Color::Hex(0x010101u * unsigned(20 * n)));
    for (int y = 0; y < height; ++y)
        for (int x = n * 4; x < n * 4 + 4 && x < width; ++x)
            std::fill_n(picture.rgba.begin() + (y * width + x) * 4, 3, std::uint8_t(255));
    return picture;
}

// All tests share this folder, so each uses file names of its own.
std::string TempFile(const std::string& name) {
    return (std::filesystem::path(testing::TempDir()) / name).string();
}

/// One second at 12 pictures a second, or as many seconds as asked.
std::string WriteClip(const std::string& name, int seconds = 1) {
    const std::string path = TempFile(name);
    VideoWriter writer(path, 64, 48, 12);
    // The pictures repeat every 12, so each second looks the same and the grey stays within a
    // byte.
    for (int n = 0; n < 12 * seconds; ++n)
        writer.Add(Picture(n % 12));
    // Callers open the file as soon as they have its path, so it has to be complete by then.
    writer.Finish();
    return path;
}

std::string ReadBytes(const std::string& path) {
    // Stream buffer iterators copy every byte, white space included. A file that cannot be opened
    // gives an empty string.
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

std::string WriteBytes(const std::string& name, std::string_view bytes) {
    const std::string path = TempFile(name);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the path is handed out.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

TEST(Video, PicturesComeBackInOrderAndOnTime) {
    VideoReader reader(WriteClip("order.mp4"));
    EXPECT_EQ(reader.Width(), 64);
    EXPECT_EQ(reader.Height(), 48);
    EXPECT_NEAR(reader.FrameSeconds(), 1.0 / 12, 1e-9);
    // The second pass shows that rewinding brings back the same pictures with times that start at
    // 0 again.
    for (int pass = 0; pass < 2; ++pass) {
        Bitmap picture;
        double seconds = 0;
        int count = 0;
        while (reader.Next(picture, seconds)) {
            EXPECT_NEAR(seconds, count / 12.0, 1e-6);
            // Lossy, but the grey and the bar's place survive.
            EXPECT_NEAR(picture.At(60, 24).r, Picture(count).At(60, 24).r, 0.08f) << count;
            EXPECT_GT(picture.At(count * 4 + 2, 24).r, 0.85f) << count;
            ++count;
        }
        EXPECT_EQ(count, 12);
        ASSERT_TRUE(reader.Rewind());
    }
}

TEST(Video, FilesThatAreNoVideoFailToOpen) {
    const std::string clip = ReadBytes(WriteClip("source.mp4"));
    // The playlist is well formed but only points to media elsewhere. It has to be refused like
    // the others and not followed.
    const struct {
        const char* name;
        std::string path;
    } cases[] = {
        {"missing", TempFile("missing.mp4")},
        {"empty", WriteBytes("empty.mp4", "")},
        {"text", WriteBytes("text.mp4", "<html>not a video</html>")},
        {"only the start", WriteBytes("start.mp4", clip.substr(0, 40))},
        {"a playlist that points elsewhere",
         WriteBytes("list.m3u8", "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1,\nhttp://127.0.0.1:9/a.ts\n")},
    };
    for (const auto& c : cases)
        EXPECT_THROW(VideoReader{c.path}, base::FormatError) << c.name;
}

// A player, its texture and a record of what it reported. The handlers hold a pointer to this
// object, so it must stay where it was made.
struct Playing {
    explicit Playing(const std::string& path, bool looping = false) {
        player->SetTargetTexture(texture);
        player->SetLooping(looping);
        player->LoopPointReached += [this] { ++ends; };
        player->ErrorReceived += [this](const std::string& reason) { errors.push_back(reason); };
        // Comes last because playing starts here, and a file that cannot be opened reports its
        // error during this very call.
        player->SetUrl("file://" + path);
    }

    test::Program program;
    std::shared_ptr<Texture> texture = std::make_shared<Texture>(Bitmap::Filled(1, 1, Color::Black));
    Ref<VideoPlayer> player = SceneObject::Create("Screen")->Add<VideoPlayer>();
    int ends = 0;
    std::vector<std::string> errors;
};

TEST(Video, PlaysIntoTheTextureOnGameTimeAndEndsOnce) {
    Playing playing(WriteClip("play.mp4"));
    EXPECT_TRUE(playing.player->IsPlaying());
    playing.program.StepSeconds(0.5);
    EXPECT_EQ(playing.texture->Width(), 64);
    const int halfway = playing.texture->Version();
    EXPECT_NEAR(halfway, 7, 1); // pictures 0 to 6 have had their turn
    EXPECT_EQ(playing.ends, 0);
    playing.program.StepSeconds(0.6);
    EXPECT_EQ(playing.texture->Version(), 12);
    // The bar of picture 11 covers columns 44 to 47.
    EXPECT_GT(playing.texture->Pixels().At(46, 24).r, 0.85f); // the last picture stays
    EXPECT_EQ(playing.ends, 1);
    EXPECT_FALSE(playing.player->IsPlaying());
    playing.program.StepSeconds(1);
    EXPECT_EQ(playing.ends, 1);
    EXPECT_TRUE(playing.errors.empty());
}

TEST(Video, ALoopingVideoNeverReachesItsEnd) {
    Playing playing(WriteClip("loop.mp4"), true);
    playing.program.StepSeconds(3.5);
    EXPECT_EQ(playing.ends, 0);
    EXPECT_TRUE(playing.player->IsPlaying());
    // 3.5 s at 12 pictures a second is 42, halfway through the fourth pass.
    EXPECT_NEAR(playing.texture->Version(), 42, 2);
    EXPECT_NEAR(playing.player->Time(), 0.5, 0.1);
    // Turning looping off lets it end at the close of this pass.
    playing.player->SetLooping(false);
    playing.program.StepSeconds(1);
    EXPECT_EQ(playing.ends, 1);

    // Taken off its host in the middle of a video, it stops there and says nothing more.
    playing.player->SetUrl(playing.player->Url());
    playing.program.StepSeconds(0.25);
    const int shown = playing.texture->Version();
    playing.player->Remove();
    playing.program.StepSeconds(2);
    EXPECT_FALSE(playing.player);
    EXPECT_LE(playing.texture->Version(), shown + 1);
    EXPECT_EQ(playing.ends, 1);
}

TEST(Video, ACutFilePlaysWhatItHoldsAndABrokenOneFails) {
    // Cut in the middle of its pictures: it shows those that are whole, then ends.
    const std::string clip = ReadBytes(WriteClip("whole.mp4", 4));
    Playing cut(WriteBytes("cut.mp4", clip.substr(0, clip.size() * 3 / 4)));
    // Five seconds is more than the whole clip of four would take, so running out of time means
    // that the end was never reported.
    ASSERT_TRUE(cut.program.StepUntil([&] { return cut.ends == 1; }, 5));
    EXPECT_GT(cut.texture->Version(), 0);
    EXPECT_LT(cut.texture->Version(), 48);
    EXPECT_TRUE(cut.errors.empty());

    Playing broken(WriteBytes("broken.mp4", "not a video at all"));
    // No step has been taken yet: the error came while the player was being set up.
    ASSERT_EQ(broken.errors.size(), 1u);
    EXPECT_NE(broken.errors[0].find("broken.mp4 cannot be played"), std::string::npos);
    EXPECT_FALSE(broken.player->IsPlaying());
    broken.program.StepSeconds(1);
    EXPECT_EQ(broken.texture->Version(), 0);
    EXPECT_EQ(broken.ends, 0);
}

TEST(Video, DamagedFilesEndOrFailButNeverHang) {
    const std::string clip = ReadBytes(WriteClip("intact.mp4", 2));
    int readable = 0;
    // Spreads at most 97 places over the file. With 10000 bytes the stride is 10000 / 97 + 1 =
    // 104. The 1 also keeps it from being zero for a tiny file, which would loop for ever.
    for (std::size_t at = 0; at < clip.size(); at += clip.size() / 97 + 1) {
        std::string damaged = clip;
        for (std::size_t i = at; i < std::min(clip.size(), at + 4); ++i)
            damaged[i] = char(~damaged[i]);
        try {
            VideoReader reader(WriteBytes("damaged.mp4", damaged));
            Bitmap picture;
            double seconds = 0;
            int pictures = 0;
            // The limit turns a reader that never ends into a failed check, since two seconds hold
            // only 24 pictures.
            while (reader.Next(picture, seconds) && pictures < 100) {
                // Damage may change the size that the file claims, so the buffer is compared with
                // what the reader reports and not with 64 x 48.
                ASSERT_EQ(picture.rgba.size(), std::size_t(reader.Width()) * reader.Height() * 4);
                ++pictures;
            }
            EXPECT_LE(pictures, 24) << at;
            // Skipped when the reader throws, so this counts only files that were read to their
            // end and gave at least one picture.
            readable += pictures > 0;
        } catch (const base::FormatError&) {
        }
    }
    EXPECT_GT(readable, 50); // damage to one picture spoils little else
}

} // namespace
