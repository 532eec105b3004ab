/*
 * Builds small GIF files in memory, decodes them and compares the frames with pictures spelled as
 * letters. DecodeAll runs a decoder to its end or its first format error and keeps the frames read
 * until then; Picture turns a frame into text, so an expected result reads like "RG|BK". Tests
 * with many cases loop over a table and print the case's name when a check fails. The last test
 * goes another way and hands damaged copies of a file to the fuzz entry point.
 */
#include "engine/render/Texture.h"
#include "sdk/crosspromo/codecs/GifDecoder.h"
#include "tests/sdk/crosspromo/GifFixtures.h"

#include <gtest/gtest.h>

namespace Halvern::CrossPromo::Codecs {
namespace {

using test::CodeWriter;
using test::GifWriter;

struct Decoded {
    std::vector<GifImage> frames;
    std::string error;
};

// Frames read before an error stay in the result, since they are gathered outside the try block.
// Only base::FormatError is caught, and error stays empty when the decoder reaches the end of the
// file.
Decoded DecodeAll(std::string data) {
    Decoded decoded;
    GifDecoder decoder(std::move(data));
    try {
        while (const GifImage* image = decoder.NextImage())
            decoded.frames.push_back(image->Clone());
    } catch (const base::FormatError& error) {
        decoded.error = error.what();
    }
    return decoded;
}

/// The picture from its top row down, a letter a pixel: K black, R red, G green, B blue, . transparent, ? other.
std::string Picture(const GifImage& image) {
    std::string text;
    for (int y = 0; y < image.height; ++y) {
        if (y)
            text += '|';
        for (int x = 0; x < image.width; ++x) {
            // Raw rows run from the bottom up, so y = 0 reads the last stored row: in a 2 x 2
            // image the top left pixel is element 1 * 2 + 0 = 2.
            const Rgba pixel = (*image.rawImage)[std::size_t(image.height - 1 - y) * image.width + x];
            // Alpha takes part in the match: opaque black is K, while black with zero alpha is a
            // dot. Y is yellow.
            const std::pair<Rgba, char> names[] = {{{0, 0, 0, 255}, 'K'},   {{255, 0, 0, 255}, 'R'},
                                                   {{0, 255, 0, 255}, 'G'}, {{0, 0, 255, 255}, 'B'},
                                                   {{0, 0, 0, 0}, '.'},     {{255, 255, 0, 255}, 'Y'}};
            char letter = '?';
            for (const auto& [colour, name] : names)
                if (colour == pixel)
                    letter = name;
            text += letter;
        }
    }
    return text;
}

std::vector<std::string> Pictures(const Decoded& decoded) {
    std::vector<std::string> pictures;
    for (const GifImage& frame : decoded.frames)
        pictures.push_back(Picture(frame));
    return pictures;
}

TEST(GifDecoder, ReportsMalformedFiles) {
    // Unfinished returns a reference into a temporary writer, so the bytes are copied into a
    // string here: 13 of header and four colours of three bytes, 25 in all.
    const std::string header = GifWriter(2, 2).Unfinished();
    // Cutting the header at 16 bytes leaves one of the four colours it announces. The strings
    // given with a length hold zero bytes, at which a plain literal would end. 4097 x 4096 is one
    // column over the limit; 4096 x 4096 is accepted in a later test.
    const struct {
        const char* name;
        std::string data;
        const char* error;
    } cases[] = {
        {"twelve bytes", std::string("GIF89a\x02\0\x02\0\0\0", 12), "Invalid data"},
        {"nothing", "", "Invalid data"},
        {"other signature", GifWriter(2, 2, {}, "GIF88a").End(), "Unsupported GIF version"},
        {"unknown block", header + "x", "Unexpected block type"},
        {"no trailer", header, "Unexpected end of data"},
        {"cut in the colour table", header.substr(0, 16), "Unexpected end of data"},
        {"cut in a control block", header + std::string("\x21\xf9\x04\x00", 4), "Unexpected end of data"},
        {"over 4096 x 4096 pixels", GifWriter(4097, 4096, {}).End(), "Invalid data"},
        {"65535 x 65535 pixels", GifWriter(65535, 65535, {}).End(), "Invalid data"},
    };
    for (const auto& c : cases) {
        const Decoded decoded = DecodeAll(c.data);
        EXPECT_EQ(decoded.error, c.error) << c.name;
        EXPECT_TRUE(decoded.frames.empty()) << c.name;
    }
}

TEST(GifDecoder, ReadsFramesWithTheirDelays) {
    // The second image paints only the top left pixel, turning RG|BK into GG|BK, and the third
    // only the bottom right one, giving GG|BB. Delays are written in hundredths of a second, so 5
    // is read back as 50 ms.
    const std::string file = GifWriter(2, 2)
                                 .Comment("made here")
                                 .Control(5)
                                 .Image({0, 0, 2, 2}, {1, 2, 3, 0})
                                 .Image({0, 0, 1, 1}, {2}) // keeps the delay before it
                                 .Control(12)
                                 .Image({1, 1, 1, 1}, {3})
                                 .End();
    const Decoded decoded = DecodeAll(file);
    EXPECT_EQ(decoded.error, "");
    EXPECT_EQ(Pictures(decoded), (std::vector<std::string>{"RG|BK", "GG|BK", "GG|BB"}));
    ASSERT_EQ(decoded.frames.size(), 3u);
    EXPECT_EQ(decoded.frames[0].delayInMilliseconds, 50);
    EXPECT_EQ(decoded.frames[1].delayInMilliseconds, 50);
    EXPECT_EQ(decoded.frames[2].delayInMilliseconds, 120);

    // An image with no control block anywhere before it has a delay of zero.
    const Decoded plain = DecodeAll(GifWriter(1, 1, {0, 0xff0000}, "GIF87a").Image({0, 0, 1, 1}, {1}).End());
    ASSERT_EQ(plain.frames.size(), 1u);
    EXPECT_EQ(plain.frames[0].delayInMilliseconds, 0);
    EXPECT_EQ(Picture(plain.frames[0]), "R");

    EXPECT_TRUE(DecodeAll(GifWriter(3, 3).End()).frames.empty());
}

TEST(GifDecoder, StoresTheBottomRowFirstAndTexturesTheRightWayUp) {
    // The top row is red, red and the bottom row blue, green. Blue is therefore raw element 0, and
    // the red top left pixel is element 2.
    const Decoded decoded = DecodeAll(GifWriter(2, 2).Image({0, 0, 2, 2}, {1, 1, 3, 2}).End());
    ASSERT_EQ(decoded.frames.size(), 1u);
    const GifImage& frame = decoded.frames[0];
    EXPECT_EQ((*frame.rawImage)[0], (Rgba{0, 0, 255, 255}));
    EXPECT_EQ((*frame.rawImage)[2], (Rgba{255, 0, 0, 255}));

    const auto texture = frame.CreateTexture();
    EXPECT_EQ(texture->Width(), 2);
    EXPECT_TRUE(texture->IsPointSampled());
    // The texture counts rows from the top, so (0, 0) is the red of raw element 2 and (1, 1) the
    // green of raw element 1.
    EXPECT_EQ(texture->Pixels().At(0, 0), base::Color::Hex(0xff0000));
    EXPECT_EQ(texture->Pixels().At(1, 1), base::Color::Hex(0x00ff00));
}

// The disposal in a control block acts before the image that follows it: with 8, the red row is
// gone when the green pixel is drawn, which leaves ".G.". The numbers go straight into the block's
// flag byte, where the field starts at bit 2, so 4, 8 and 12 are the field values 1, 2 and 3, and
// 16 sets the field's top bit.
TEST(GifDecoder, DisposalDecidesWhatTheNextImageIsDrawnOn) {
    const GifWriter::Rect whole{0, 0, 3, 1};
    const struct {
        const char* name;
        std::string file;
        // One picture for each image. Images drawn under 12 leave the saved canvas alone, so in
        // the fourth case blue lands on RRR and gives RRB. An image drawn under 0 changes the
        // saved canvas too, so in the fifth case the green pixel survives and the result is BGR; a
        // copy taken before that image would give BRR.
        std::vector<std::string> pictures;
    } cases[] = {
        {"transparent pixels keep the canvas",
         GifWriter(3, 1).Image(whole, {1, 1, 1}).Control(0, 0, 0).Image(whole, {0, 2, 0}).End(),
         {"RRR", "RGR"}},
        {"transparency stays in force",
         GifWriter(3, 1).Control(0, 4, 3).Image(whole, {1, 3, 1}).Image(whole, {3, 2, 3}).End(),
         {"R.R", "RGR"}},
        {"8 starts from transparent black",
         GifWriter(3, 1).Image(whole, {1, 1, 1}).Control(0, 8).Image({1, 0, 1, 1}, {2}).End(),
         {"RRR", ".G."}},
        {"12 goes back to the canvas saved at the last 0 or 4",
         GifWriter(3, 1)
             .Control(0, 4)
             .Image(whole, {1, 1, 1})
             .Control(0, 12)
             .Image({0, 0, 1, 1}, {2})
             .Control(0, 12)
             .Image({2, 0, 1, 1}, {3})
             .End(),
         {"RRR", "GRR", "RRB"}},
        {"the saved canvas is the canvas itself",
         GifWriter(3, 1)
             .Control(0, 0)
             .Image(whole, {1, 1, 1})
             .Image({1, 0, 1, 1}, {2})
             .Control(0, 12)
             .Image({0, 0, 1, 1}, {3})
             .End(),
         {"RRR", "RGR", "BGR"}},
        {"12 before any canvas starts from transparent black",
         GifWriter(3, 1).Control(0, 12).Image({0, 0, 1, 1}, {1}).End(),
         {"R.."}},
        {"the upper disposal bit is ignored",
         GifWriter(3, 1).Image(whole, {1, 1, 1}).Control(0, 16).Image({0, 0, 1, 1}, {2}).End(),
         {"RRR", "GRR"}},
    };
    for (const auto& c : cases) {
        const Decoded decoded = DecodeAll(c.file);
        EXPECT_EQ(decoded.error, "") << c.name;
        EXPECT_EQ(Pictures(decoded), c.pictures) << c.name;
    }
}

TEST(GifDecoder, PlacesInterlacedRowsInPassOrder) {
    // Decoded row n has colour n % 4, and the rows of the file come in the order 0, 8, 4, 2, 6, 1, 3, 5, 7, 9.
    std::vector<int> indices;
    for (int n = 0; n < 10; ++n)
        indices.push_back(n % 4);
    // Ten rows make uneven passes of two, one, two and five rows. The fourth decoded row has
    // colour 3 and belongs at row 2, so B comes third in the picture.
    const Decoded decoded = DecodeAll(GifWriter(1, 10).Image({0, 0, 1, 10}, indices, true).End());
    ASSERT_EQ(decoded.frames.size(), 1u);
    EXPECT_EQ(Picture(decoded.frames[0]), "K|R|B|G|G|B|K|K|R|R");
}

TEST(GifDecoder, ClipsImagesToTheScreen) {
    // Pixels outside the screen must still be consumed. In the first case each row of three has
    // one pixel on the screen; if the other two were not read, the second row would start with a 1
    // and come out red, not green.
    const struct {
        const char* name;
        GifWriter::Rect rect;
        std::vector<int> indices;
        bool interlaced;
        std::string picture;
    } cases[] = {
        {"wider than the screen", {1, 0, 3, 2}, {1, 1, 1, 2, 2, 2}, false, "KR|KG|KK"},
        {"reaching below the screen", {0, 1, 2, 3}, {1, 1, 2, 2, 3, 3}, false, "KK|RR|GG"},
        {"below the screen", {0, 3, 2, 2}, {1, 1, 1, 1}, false, "KK|KK|KK"},
        {"far below the screen", {0, 60000, 2, 1}, {1, 1}, false, "KK|KK|KK"},
        {"far right of the screen", {60000, 0, 2, 1}, {1, 1}, false, "KK|KK|KK"},
        // Rows 0, 4, 2, 1, 3 of the image fall on screen rows 1, 5, 3, 2, 4; only 1 and 2 are on the screen.
        {"interlaced, reaching below the screen", {0, 1, 2, 5}, {1, 1, 2, 2, 3, 3, 0, 0, 2, 2}, true, "KK|RR|KK"},
    };
    for (const auto& c : cases) {
        // An opaque black frame comes first, so pixels that the clipped image leaves alone read K
        // and not a dot.
        const std::string file =
            GifWriter(2, 3).Image({0, 0, 2, 3}, std::vector<int>(6, 0)).Image(c.rect, c.indices, c.interlaced).End();
        const Decoded decoded = DecodeAll(file);
        EXPECT_EQ(decoded.error, "") << c.name;
        // An image wholly outside the screen still makes a frame, with the same picture as the one
        // before it.
        ASSERT_EQ(decoded.frames.size(), 2u) << c.name;
        EXPECT_EQ(Picture(decoded.frames[1]), c.picture) << c.name;
    }
    // An empty image makes no frame.
    EXPECT_EQ(DecodeAll(GifWriter(2, 1).Image({0, 0, 0, 1}, {1}).Image({0, 0, 2, 1}, {2, 2}).End()).frames.size(), 1u);
}

TEST(GifDecoder, DecodesTheSameWhateverTheSubBlockLengths) {
    // Eight colours make codes of 4 to 12 bits, so they straddle every sub-block boundary.
    std::vector<std::uint32_t> palette;
    for (std::uint32_t i = 0; i < 8; ++i)
        palette.push_back(i * 0x202020);
    std::vector<int> indices;
    // The pattern shifts by one index from row to row, so swapped neighbouring rows would show.
    // The first free code is 10 and each index after the first adds one, so 2560 indices bring it
    // to 2569: past 2048, where codes become 12 bits wide, but short of a full table at 4096.
    for (int i = 0; i < 64 * 40; ++i)
        indices.push_back((i * 7 + i / 64) % 8);
    std::vector<std::shared_ptr<std::vector<Rgba>>> results;
    for (const int blockSize : {1, 2, 3, 254, 255}) {
        const Decoded decoded =
            DecodeAll(GifWriter(64, 40, palette).Image({0, 0, 64, 40}, indices, false, {}, 3, blockSize).End());
        EXPECT_EQ(decoded.error, "") << blockSize;
        ASSERT_EQ(decoded.frames.size(), 1u) << blockSize;
        results.push_back(decoded.frames[0].rawImage);
    }
    // This shows only that the block sizes agree with each other; the pixel below ties the result
    // to a known index.
    for (const auto& result : results)
        EXPECT_EQ(*result, *results[0]);
    // Row 39 is stored last. With i = 3 the index is 21 % 8 = 5, and its grey is 5 * 0x20 = 0xa0.
    const auto pixel = (*results[0])[std::size_t(39) * 64 + 3];
    EXPECT_EQ(pixel, (Rgba{0xa0, 0xa0, 0xa0, 255})); // index 5, fourth from the left in the top row
}

/// Image data from explicit codes, each at the width the table calls for.
std::string Codes(int minimumCodeSize, std::initializer_list<int> codes) {
    CodeWriter writer(minimumCodeSize);
    for (const int code : codes)
        writer.Put(code);
    return writer.Bytes();
}

TEST(GifDecoder, FollowsTheStringTable) {
    // With a minimum code size of 2: 4 clears, 5 ends, 6 is the first free code.
    const struct {
        const char* name;
        // Code 6 straight after 1 is not in the table yet and stands for the string before it plus
        // that string's first index: RR, which makes three reds. After 1 and 2 it is already
        // defined, as RG. Pixels the data does not reach stay transparent.
        std::string data;
        // The size declared in the file, which may differ from the one the codes were packed with:
        // the last case packs for 11 and declares 12. Index 300 needs 9, since with fewer bits it
        // would not be a plain index.
        int minimumCodeSize = 2;
        std::string picture;
        // After a single 1 the next free code is 6, so 7 is one too high. What follows it decides
        // the outcome: a 2 ends in the error, while a clear lets decoding go on, with 7 drawn as
        // RR.
        std::string error;
    } cases[] = {
        {"a code made from the string before it", Codes(2, {4, 1, 6, 5}), 2, "RRR."},
        {"codes that repeat earlier strings", Codes(2, {4, 1, 2, 6, 5}), 2, "RGRG"},
        {"an undefined first code is skipped", Codes(2, {4, 7, 2, 5}), 2, "G..."},
        {"a clear in the middle", Codes(2, {4, 1, 2, 4, 6, 5}), 2, "RG.."},
        {"data ending without an end code", Codes(2, {4, 3, 3}), 2, "BB.."},
        {"a code above the next free code", Codes(2, {4, 1, 7, 2, 5}), 2, "", "Invalid data"},
        {"a code above the next free code, then a clear", Codes(2, {4, 1, 7, 4, 3, 5}), 2, "RRRB", ""},
        {"an index beyond the table", Codes(9, {512, 300, 513}), 9, "", "Color index out of range"},
        {"a minimum code size above 11 counts as 11", Codes(11, {2048, 1, 2, 2049}), 12, "RG.."},
    };
    for (const auto& c : cases) {
        GifWriter file(4, 1);
        file.Control(0, 0, 0).ImageData({0, 0, 4, 1}, c.data, false, {}, c.minimumCodeSize);
        const Decoded decoded = DecodeAll(file.End());
        EXPECT_EQ(decoded.error, c.error) << c.name;
        // An image that fails yields no frame at all, not a partly drawn one.
        EXPECT_EQ(decoded.frames.size(), c.error.empty() ? 1u : 0u) << c.name;
        if (!decoded.frames.empty()) {
            EXPECT_EQ(Picture(decoded.frames[0]), c.picture) << c.name;
        }
    }
}

TEST(GifDecoder, KeepsEarlierFramesWhenTheFileIsCutOrTooLarge) {
    const std::string file = GifWriter(2, 1).Image({0, 0, 2, 1}, {1, 2}).Image({0, 0, 2, 1}, {3, 3}).End();
    // The last six bytes are the second image's code size, block length, two data bytes and block
    // terminator, then the trailer, so the cut falls right after its descriptor.
    const Decoded cut = DecodeAll(file.substr(0, file.size() - 6));
    EXPECT_EQ(cut.error, "Unexpected end of data");
    EXPECT_EQ(Pictures(cut), (std::vector<std::string>{"RG"}));

    // Eight copies of a 4096 x 4096 screen take 512 MiB; a ninth frame is refused before it is drawn.
    GifWriter large(4096, 4096);
    for (int i = 0; i < 9; ++i)
        large.Image({0, 0, 1, 1}, {1});
    // Frames are counted here and not gathered with DecodeAll, since each takes 64 MiB.
    GifDecoder decoder(large.End());
    int frames = 0;
    try {
        while (decoder.NextImage())
            ++frames;
    } catch (const base::FormatError& error) {
        EXPECT_STREQ(error.what(), "Invalid data");
    }
    EXPECT_EQ(frames, 8);
}

TEST(GifDecoder, StartsAgainOnLoad) {
    // This file sets a delay of 30 ms and makes index 1 transparent. Such settings carry over from
    // image to image, so Load has to clear them, or the red pixel of the next file would vanish.
    GifDecoder decoder(GifWriter(1, 1).Control(3, 0, 1).Image({0, 0, 1, 1}, {2}).End());
    ASSERT_NE(decoder.NextImage(), nullptr);
    EXPECT_EQ(decoder.Version(), "GIF89a");
    decoder.Load(GifWriter(1, 1, {0, 0xff0000}, "GIF87a").Image({0, 0, 1, 1}, {1}).End());
    const GifImage* image = decoder.NextImage();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(decoder.Version(), "GIF87a");
    EXPECT_EQ(image->delayInMilliseconds, 0);
    EXPECT_EQ(Picture(*image), "R"); // index 1 is no longer transparent
    EXPECT_EQ(decoder.NextImage(), nullptr);
}

} // namespace
} // namespace Halvern::CrossPromo::Codecs

// The entry point that libFuzzer calls, used here as an ordinary function on inputs the test makes
// itself.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace Halvern::CrossPromo::Codecs {
namespace {

// No result is compared: the test passes if each call returns, and a crash or an escaping
// exception fails it.
TEST(GifDecoder, SurvivesEveryCutAndFlippedByte) {
    const std::string file = GifWriter(4, 4)
                                 .Control(2, 8, 0)
                                 .Image({0, 0, 4, 4}, std::vector<int>(16, 1), true)
                                 .Control(2, 12)
                                 .Image({1, 1, 2, 3}, {2, 3, 2, 3, 2, 3}, false, {0xffff00, 0x00ff00})
                                 .End();
    const auto run = [](const std::string& bytes) {
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    };
    // Sizes run from zero to the full length, so the empty input and the undamaged file are tried
    // as well.
    for (std::size_t size = 0; size <= file.size(); ++size)
        run(file.substr(0, size));
    // The masks flip the lowest bit, the highest bit and all bits, so a length byte moves by 1, by
    // 128 or to its complement.
    for (std::size_t at = 0; at < file.size(); ++at)
        for (const int flip : {0x01, 0x80, 0xff}) {
            std::string damaged = file;
            damaged[at] = char(damaged[at] ^ flip);
            run(damaged);
        }
}

} // namespace
} // namespace Halvern::CrossPromo::Codecs
