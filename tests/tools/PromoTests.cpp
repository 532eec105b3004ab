/*
 * Checks the animations made for promoted apps by reading them back: GIFs through the decoder that
 * the game's promotion code uses, and videos through the engine's reader. The first two tests give
 * pictures straight to the encoder, for exact pixels and for the rule about transparency. The last
 * goes the whole way from a list of apps and an art script to files on disk.
 */
#include "engine/video/VideoReader.h"
#include "sdk/crosspromo/codecs/GifDecoder.h"
#include "tools/bake/baking/promo/GifEncoder.h"
#include "tools/bake/baking/promo/PromoRecipes.h"

#include <QPainter>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>

namespace bake {
namespace {

using Halvern::CrossPromo::Codecs::GifDecoder;
using Halvern::CrossPromo::Codecs::GifImage;

std::vector<GifImage> Decode(const std::string& file) {
    GifDecoder decoder(file);
    std::vector<GifImage> frames;
    // Each frame is cloned so that the list owns its pictures after the decoder is gone.
    while (const GifImage* frame = decoder.NextImage())
        frames.push_back(frame->Clone());
    return frames;
}

QRgb PixelOf(const GifImage& frame, int x, int y) {
    // The decoder's rows run from the bottom up, while y counts from the top as in QImage: in a
    // frame 96 high, y = 0 is row 95.
    const auto pixel = (*frame.rawImage)[std::size_t(frame.height - 1 - y) * frame.width + x];
    return qRgba(pixel.r, pixel.g, pixel.b, pixel.a);
}

TEST(Promo, GifsDecodeToThePicturesTheyWereMadeOf) {
    // 200 well-spaced colours in bands, a square that moves over them and a corner that stays clear; 96 x 96 pixels
    // with few repeats fill the string table, so the codes reach 12 bits and the table is cleared on the way.
    std::vector<QImage> pictures;
    for (int n = 0; n < 4; ++n) {
        QImage picture(96, 96, QImage::Format_ARGB32);
        for (int y = 0; y < 96; ++y)
            for (int x = 0; x < 96; ++x)
                if (const int k = (x * 7 + y) % 200; x < 8 && y < 8)
                    picture.setPixel(x, y, 0);
                else
                    picture.setPixel(x, y, qRgb(k % 8 * 32, k / 8 % 8 * 32, k / 64 * 64));
        // The square begins at x = 10, 22, 34 and 46, so each overlaps the one before, and it
        // stays clear of the transparent corner. The painter is a temporary and has finished by
        // the time the picture is copied into the list.
        QPainter(&picture).fillRect(10 + n * 12, 30, 20, 20, QColor(0xff, 0xd3, 0x3d));
        pictures.push_back(picture);
    }
    // GIF counts delays in hundredths of a second, so 7 comes back as 70 milliseconds.
    const std::string file = GifEncoder::Encode(pictures, 7);
    const std::vector<GifImage> frames = Decode(file);
    ASSERT_EQ(frames.size(), 4u);
    for (int n = 0; n < 4; ++n) {
        EXPECT_EQ(frames[n].delayInMilliseconds, 70);
        int wrong = 0;
        for (int y = 0; y < 96; ++y)
            for (int x = 0; x < 96; ++x) {
                const QRgb want = pictures[n].pixel(x, y);
                // An opaque pixel has to match exactly, which the 200 band colours, the yellow and
                // the clear entry allow within GIF's 256. For a clear pixel only the alpha counts,
                // as its colour is not seen.
                wrong += qAlpha(want) ? PixelOf(frames[n], x, y) != want : qAlpha(PixelOf(frames[n], x, y)) != 0;
            }
        EXPECT_EQ(wrong, 0) << "picture " << n;
    }
    // The name of the application block from which players read how often to repeat.
    EXPECT_THAT(file, testing::HasSubstr("NETSCAPE2.0"));
}

TEST(Promo, AGifNeverUncoversWhatItCovered) {
    QImage covered(4, 4, QImage::Format_ARGB32);
    covered.fill(Qt::red);
    QImage cleared = covered;
    cleared.setPixel(1, 1, 0);
    // Filling a clear pixel later is fine. The other way round, a clear pixel drawn over a red one
    // would leave the red showing, so the encoder has to refuse it.
    EXPECT_NO_THROW(GifEncoder::Encode({cleared, covered}, 10));
    EXPECT_THROW(GifEncoder::Encode({covered, cleared}, 10), std::runtime_error);
}

TEST(Promo, EveryAppGetsEachAnimation) {
    const auto folder = std::filesystem::path(testing::TempDir()) / "promo";
    std::filesystem::create_directories(folder);
    // The temporary stream closes at the end of the statement, so the list is complete on disk
    // before it is read.
    std::ofstream(folder / "apps.json") << R"([
        {"id": "com.example.one", "name": "One", "colour": "#ff0000", "pitch": "First."},
        {"id": "com.example.two", "name": "Two", "colour": "#0000ff", "pitch": "Second."}])";
    // The name colour stands for each app's own colour. The bar's place follows t: at frame 2 of
    // 4, t is 0.5 and -6 + 0.5 * 12 = 0, the middle.
    const Script script(ParseStatements("let white=#ffffff\n"
                                        "animation icon 16,16 gif frames=4 fps=5\n"
                                        "    rect 0 colour 16\n"
                                        "    rect -6+t*12,0 white 2\n"
                                        "animation clip 32,16 mp4 frames=6 fps=12\n"
                                        "    rect 0 colour 32,16\n",
                                        "test.art"));
    const std::vector<Recipe> recipes = PromoRecipes(script, folder / "apps.json");
    std::vector<std::string> outputs;
    for (const Recipe& recipe : recipes) {
        outputs.push_back(recipe.output);
        // The recipes are run here without an oven, so their folders have to be made first.
        std::filesystem::create_directories((folder / recipe.output).parent_path());
        recipe.make(folder / recipe.output);
    }
    // All apps of one animation come before the next animation, and the file is named after the
    // last part of the app's id.
    EXPECT_THAT(outputs,
                testing::ElementsAre("crosspromo/creatives/one_icon.gif", "crosspromo/creatives/two_icon.gif",
                                     "crosspromo/creatives/one_clip.mp4", "crosspromo/creatives/two_clip.mp4"));
    // Both come from the same animation, so the difference has to come from the app's entry. Equal
    // ingredients would hide a change of colour or text.
    EXPECT_NE(recipes[0].ingredients, recipes[1].ingredients);

    std::ifstream gif(folder / "crosspromo/creatives/two_icon.gif", std::ios::binary);
    const std::vector<GifImage> frames = Decode({std::istreambuf_iterator<char>(gif), {}});
    ASSERT_EQ(frames.size(), 4u);
    // 5 frames a second are 1000 / 5 = 200 milliseconds each.
    EXPECT_EQ(frames[0].delayInMilliseconds, 200);
    EXPECT_EQ(PixelOf(frames[0], 0, 0), qRgb(0, 0, 255));
    EXPECT_EQ(PixelOf(frames[2], 8, 8), qRgb(255, 255, 255)); // the bar has moved to the middle

    engine::VideoReader video((folder / "crosspromo/creatives/one_clip.mp4").string());
    EXPECT_EQ(video.Width(), 32);
    EXPECT_EQ(video.Height(), 16);
    engine::Bitmap picture;
    double seconds = 0;
    int count = 0;
    while (video.Next(picture, seconds))
        ++count;
    EXPECT_EQ(count, 6);
    // Video compression does not keep colours exactly, so the red of the first app is checked with
    // some room.
    EXPECT_GT(picture.At(16, 8).r, 0.9f);
    EXPECT_LT(picture.At(16, 8).b, 0.1f);

    std::ofstream(folder / "apps.json") << R"([{"id": "com.example.one", "name": "One", "colour": "red"}])";
    // A colour given as a word, in an entry that also has no pitch, must already fail when the
    // recipes are listed, before anything is made.
    EXPECT_THROW(PromoRecipes(script, folder / "apps.json"), std::runtime_error);
}

} // namespace
} // namespace bake
