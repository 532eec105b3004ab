#pragma once

#include "sdk/crosspromo/codecs/GifImage.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Halvern::CrossPromo::Codecs {

/// Turns a GIF87a or GIF89a file held in memory into whole-screen frames, one call at a time.
///
/// Where it departs from GIF89a: a control block's disposal acts on the canvas before the image that follows it (0 and
/// 4 keep drawing on the canvas, 8 starts from transparent black, 12 from the canvas saved at the last 0 or 4); the
/// delay and transparency of the last control block hold for later images without one; loop counts, comments, plain
/// text, the background colour and the pixel aspect are ignored.
///
/// Malformed data throws base::FormatError. Frames returned before the error stay valid. One thread at a time.
class GifDecoder {
public:
    static constexpr std::uint16_t NoCode = 65535;
    static constexpr std::uint16_t NoTransparency = 65535;
    /// A file of a few bytes can declare 65535 x 65535 pixels; larger screens are refused before anything is allocated.
    static constexpr std::int64_t MaxCanvasPixels = 4096 * 4096;
    /// What the caller's copies of all the frames may take together.
    static constexpr std::int64_t MaxFrameBytes = std::int64_t(512) << 20;

    enum class Block : std::uint8_t { Image = 44, Extension = 33, End = 59 };
    enum class Extension : std::uint8_t { GraphicControl = 249, Comments = 254, PlainText = 1, ApplicationData = 255 };
    enum class ControlFlags : std::uint8_t { HasTransparency = 1, DisposalMask = 12 };
    enum class Disposal : std::uint8_t { None = 0, DoNotDispose = 4, RestoreBackground = 8, ReturnToPrevious = 12 };
    enum class ImageFlag : std::uint8_t { Interlaced = 64, ColorTable = 128, TableSizeMask = 7, BitDepthMask = 112 };

    GifDecoder();
    explicit GifDecoder(std::string data);

    /// Starts again on another file.
    void Load(std::string data);
    /// The next frame, or null after the last one. The same object every time, holding the decoder's canvas: Clone it
    /// before calling again.
    const GifImage* NextImage();

    /// The signature, "GIF87a" or "GIF89a", once the first frame was asked for.
    const std::string& Version() const { return version; }
    int Width() const { return width; }
    int Height() const { return height; }

private:
    using Canvas = std::shared_ptr<std::vector<Rgba>>;

    void ReadHeader();
    void ReadColorTable(std::array<Rgba, 256>& table, int flags);
    void ReadGraphicControl();
    /// False when the image has no pixels and so makes no frame.
    bool ReadImage();
    void DecodeImageData(bool interlaced);
    void ResetTable();
    void AddString(std::uint16_t prefix, std::uint16_t firstIndex);
    /// Draws the string of a code; false once the image has reached the bottom of the canvas.
    bool Emit(std::uint16_t code);
    /// -1 once the image's data ends.
    int ReadCode();
    bool ReadSubBlock();
    void SkipSubBlocks();

    std::uint8_t ReadByte();
    std::uint16_t ReadUInt16();
    void Skip(std::size_t count);
    Canvas NewCanvas() const;

    std::string version;
    std::uint16_t width = 0;
    std::uint16_t height = 0;
    Rgba backgroundColor;

    std::string input;
    std::size_t pointer = 0;

    std::array<Rgba, 256> globalColorTable{};
    std::array<Rgba, 256> localColorTable{};
    const std::array<Rgba, 256>* activeColorTable = &globalColorTable;
    std::uint16_t transparentIndex = NoTransparency;

    GifImage gifImage;
    std::uint16_t imageLeft = 0, imageTop = 0, imageWidth = 0, imageHeight = 0;
    Canvas output;
    Canvas previousImage;
    int framesReturned = 0;

    // The string table: indices[code] is where the code's string starts in `codes`, as its length and then its colour
    // indices. All of it lives as long as the decoder.
    std::array<std::uint16_t, 13> pow2{};
    std::vector<int> indices;
    std::vector<std::uint16_t> codes;
    std::size_t codesEnd = 0;
    int minimumCodeSize = 0;
    std::uint16_t clearCode = 0, endCode = 0, nextFree = 0;
    int codeSize = 0;

    // One data sub-block, as 32-bit words, and where the next code starts in it.
    std::array<std::uint32_t, 64> curBlock{};
    int blockBits = 0;
    int bitPosition = 0;
    bool dataEnded = false;

    // Where the next colour index of the image goes.
    int column = 0;
    int row = 0;
    bool interlacedImage = false;
};

} // namespace Halvern::CrossPromo::Codecs
