/*
 * Decodes GIF data held in `input` by moving `pointer` forward through it. NextImage reads the
 * header on its first call, then walks the blocks: a graphic control block prepares the canvas and
 * timing, and an image block is decoded onto that canvas and returned. Decoding pulls codes
 * through ReadCode, which refills itself from sub-blocks, and Emit paints their strings. Reads are
 * checked first, so `pointer` never passes the end of `input`; the bounds tests that subtract the
 * two rely on this.
 */
#include "sdk/crosspromo/codecs/GifDecoder.h"

#include "base/Errors.h"

#include <algorithm>

namespace Halvern::CrossPromo::Codecs {
namespace {

constexpr int MaxCodes = 4096;
constexpr int MaxCodeSize = 12;

[[noreturn]] void Fail(const char* reason) {
    throw base::FormatError(reason);
}

bool Has(int flags, auto flag) {
    return (flags & static_cast<int>(flag)) != 0;
}

/// The picture row of the image that its n-th decoded row belongs to, in the four passes of interlacing.
int InterlacedRow(int n, int rows) {
    const int first = (rows + 7) / 8;
    if (n < first)
        return n * 8;
    n -= first;
    const int second = (rows + 3) / 8;
    if (n < second)
        return 4 + n * 8;
    n -= second;
    const int third = (rows + 1) / 4;
    if (n < third)
        return 2 + n * 4;
    return 1 + (n - third) * 2;
}

} // namespace

GifDecoder::GifDecoder() : indices(MaxCodes), codes(131072) {
    for (int i = 0; i < int(pow2.size()); ++i)
        pow2[i] = std::uint16_t(1 << i);
}

GifDecoder::GifDecoder(std::string data) : GifDecoder() {
    Load(std::move(data));
}

void GifDecoder::Load(std::string data) {
    input = std::move(data);
    // Zero is also the mark by which NextImage knows that the header is still unread.
    pointer = 0;
    globalColorTable = {};
    localColorTable = {};
    activeColorTable = &globalColorTable;
    transparentIndex = NoTransparency;
    output.reset();
    previousImage.reset();
    gifImage = {};
    framesReturned = 0;
}

const GifImage* GifDecoder::NextImage() {
    if (pointer == 0)
        ReadHeader();
    for (;;) {
        switch (const std::uint8_t block = ReadByte(); Block(block)) {
        case Block::Extension:
            if (Extension(ReadByte()) == Extension::GraphicControl)
                ReadGraphicControl();
            else
                SkipSubBlocks();
            break;
        case Block::Image:
            if (ReadImage())
                return &gifImage;
            break;
        // The end byte has been consumed, so another call would read on behind it. Stop at null,
        // or call Load first.
        case Block::End:
            return nullptr;
        default:
            Fail("Unexpected block type");
        }
    }
}

void GifDecoder::ReadHeader() {
    if (input.size() < 13)
        Fail("Invalid data");
    version = input.substr(0, 6);
    if (version != "GIF87a" && version != "GIF89a")
        Fail("Unsupported GIF version");
    pointer = 6;
    width = ReadUInt16();
    height = ReadUInt16();
    // Limits the product, not the sides: 65535 x 256 passes and 4097 x 4096 fails. The product is
    // taken in 64 bits because two 16-bit sides can overflow an int.
    if (std::int64_t(width) * height > MaxCanvasPixels)
        Fail("Invalid data");
    gifImage.width = width;
    gifImage.height = height;
    const std::uint8_t flags = ReadByte();
    const std::uint8_t backgroundIndex = ReadByte();
    Skip(1); // The pixel aspect.
    if (Has(flags, ImageFlag::ColorTable))
        ReadColorTable(globalColorTable, flags);
    backgroundColor = globalColorTable[backgroundIndex];
}

void GifDecoder::ReadColorTable(std::array<Rgba, 256>& table, int flags) {
    // The three size bits give 2 entries for 0 and 256 for 7, so the count never exceeds the
    // table.
    const int entries = 2 << (flags & int(ImageFlag::TableSizeMask));
    if (input.size() - pointer < std::size_t(entries) * 3)
        Fail("Unexpected end of data");
    for (int i = 0; i < entries; ++i) {
        const auto* rgb = reinterpret_cast<const std::uint8_t*>(input.data() + pointer + i * 3);
        table[i] = {rgb[0], rgb[1], rgb[2], 255};
    }
    pointer += std::size_t(entries) * 3;
}

void GifDecoder::ReadGraphicControl() {
    Skip(1); // The block size, always 4.
    const std::uint8_t packed = ReadByte();
    // The file counts in hundredths of a second: 5 becomes 50 milliseconds.
    gifImage.delayInMilliseconds = ReadUInt16() * 10;
    const std::uint8_t index = ReadByte();
    // NoTransparency lies above every colour index that Emit accepts, so it never matches a pixel.
    transparentIndex = Has(packed, ControlFlags::HasTransparency) ? index : NoTransparency;
    Skip(1); // The terminator.
    switch (Disposal(packed & int(ControlFlags::DisposalMask))) {
    case Disposal::None:
    case Disposal::DoNotDispose:
        // One buffer: what is drawn next is also what a later "return to previous" comes back to.
        previousImage = output;
        break;
    case Disposal::RestoreBackground:
        output = NewCanvas();
        break;
    case Disposal::ReturnToPrevious:
        // Copied, so that drawing the next image leaves the saved canvas as it was for another
        // return to it.
        output = previousImage ? std::make_shared<std::vector<Rgba>>(*previousImage) : NewCanvas();
        break;
    }
}

bool GifDecoder::ReadImage() {
    imageLeft = ReadUInt16();
    imageTop = ReadUInt16();
    imageWidth = ReadUInt16();
    imageHeight = ReadUInt16();
    const std::uint8_t flags = ReadByte();
    if (imageWidth == 0 || imageHeight == 0) {
        // Even an image without pixels carries its colour table and data. They must be stepped
        // over exactly, or the next block type would be read from the middle of them.
        if (Has(flags, ImageFlag::ColorTable))
            Skip(std::size_t(3) << ((flags & int(ImageFlag::TableSizeMask)) + 1));
        Skip(1); // The minimum code size.
        SkipSubBlocks();
        return false;
    }
    // The caller keeps a copy of every frame; refuse the one that would take them past the budget.
    const std::int64_t frameBytes = std::int64_t(width) * height * std::int64_t(sizeof(Rgba));
    // Checked before any decoding. At four bytes a pixel, a 1024 x 1024 screen takes 4 MiB a
    // frame, so 128 frames pass and the next one throws.
    if ((framesReturned + 1) * frameBytes > MaxFrameBytes)
        Fail("Invalid data");
    if (Has(flags, ImageFlag::ColorTable)) {
        ReadColorTable(localColorTable, flags);
        activeColorTable = &localColorTable;
    } else {
        activeColorTable = &globalColorTable;
    }
    // No control block has made a canvas yet. Both pointers share the new one, so a later return
    // to previous copies what has been drawn on it.
    if (!output)
        previousImage = output = NewCanvas();
    DecodeImageData(Has(flags, ImageFlag::Interlaced));
    gifImage.rawImage = output;
    ++framesReturned;
    return true;
}

void GifDecoder::DecodeImageData(bool interlaced) {
    // Capped at 11 so that the first code size is at most 12 bits and the clear and end codes fit
    // the table.
    minimumCodeSize = std::min<int>(ReadByte(), 11);
    clearCode = pow2[minimumCodeSize];
    endCode = clearCode + 1;
    ResetTable();
    column = 0;
    row = 0;
    interlacedImage = interlaced;
    blockBits = 0;
    bitPosition = 0;
    dataEnded = false;

    std::uint16_t previous = NoCode;
    for (;;) {
        const int read = ReadCode();
        if (read < 0)
            return; // The data ended without an end code.
        const auto code = std::uint16_t(read);
        if (code == clearCode) {
            ResetTable();
            previous = NoCode;
            continue;
        }
        if (code == endCode)
            break;
        // A code past the table becomes the previous code without a string of its own; building on it would read
        // whatever the table held before.
        if (previous != NoCode && previous >= nextFree)
            Fail("Invalid data");
        std::uint16_t drawn = code;
        if (code < nextFree) {
            // Each code after the first completes an entry: the previous string plus the first
            // index of this one. Once 4096 entries exist, nothing is added until a clear code.
            if (previous != NoCode && nextFree < MaxCodes)
                AddString(previous, codes[indices[code] + 1]);
        } else if (previous == NoCode) {
            continue; // An undefined first code after a clear draws nothing.
        } else {
            // The previous string and its own first index, which is also the entry made now. Codes stop at 4095, so
            // the table has room.
            AddString(previous, codes[indices[previous] + 1]);
            // With minimum size 2 the first free code is 6. After a clear, codes 1 and 6 make
            // entry 6 from string 1 and its own first index, so the image gets 1, then 1 1.
            drawn = nextFree - 1;
        }
        if (!Emit(drawn))
            break;
        previous = code;
        // Widens as soon as the next free code no longer fits: at 3 bits, when nextFree reaches 8.
        // It follows the table update because the next ReadCode already needs the new width.
        if (codeSize < MaxCodeSize && nextFree >= pow2[codeSize])
            ++codeSize;
    }
    if (!dataEnded)
        SkipSubBlocks();
}

void GifDecoder::ResetTable() {
    codeSize = minimumCodeSize + 1;
    nextFree = clearCode + 2;
    codesEnd = 0;
    // The clear and end codes get entries too, so that later codes keep their numbers; the decode
    // loop handles both before it looks up a string.
    for (int code = 0; code < nextFree; ++code) {
        indices[code] = int(codesEnd);
        codes[codesEnd++] = 1;
        codes[codesEnd++] = std::uint16_t(code);
    }
}

void GifDecoder::AddString(std::uint16_t prefix, std::uint16_t firstIndex) {
    const int start = indices[prefix];
    const std::uint16_t length = codes[start];
    // One doubling is enough, as a string is far shorter than the buffer. Growing moves the
    // storage, which is why strings are found by offset and firstIndex is passed by value.
    if (codesEnd + length + 2 > codes.size())
        codes.resize(codes.size() * 2);
    indices[nextFree++] = int(codesEnd);
    codes[codesEnd] = length + 1;
    std::copy_n(codes.begin() + start + 1, length, codes.begin() + std::ptrdiff_t(codesEnd) + 1);
    codes[codesEnd + length + 1] = firstIndex;
    codesEnd += length + 2;
}

bool GifDecoder::Emit(std::uint16_t code) {
    const std::uint16_t* string = &codes[indices[code] + 1];
    const int length = codes[indices[code]];
    auto& canvas = *output;
    for (int i = 0; i < length; ++i) {
        if (row >= imageHeight)
            return false;
        const int pictureRow = imageTop + (interlacedImage ? InterlacedRow(row, imageHeight) : row);
        // Without interlacing all later rows lie lower still, so drawing can stop. An interlaced
        // image goes on, because a later pass returns to higher rows.
        if (!interlacedImage && pictureRow >= height)
            return false;
        const std::uint16_t index = string[i];
        if (index >= 256)
            Fail("Color index out of range");
        const int x = imageLeft + column;
        // Transparent pixels keep what the canvas holds, and pixels beyond the right edge are
        // dropped, but the column still advances. Rows are stored bottom first: on a screen 4
        // high, picture row 0 goes to buffer row 3.
        if (index != transparentIndex && x < width && pictureRow < height)
            canvas[std::size_t(height - 1 - pictureRow) * width + x] = (*activeColorTable)[index];
        if (++column == imageWidth) {
            column = 0;
            ++row;
        }
    }
    return true;
}

int GifDecoder::ReadCode() {
    int code = 0;
    int got = 0;
    // Codes are packed from the lowest bit and may cross words and sub-blocks. A 9-bit code at bit
    // 27 takes 5 bits from one word and 4 from the next, placed above the first 5. A code cut off
    // by the end of the data is dropped.
    while (got < codeSize) {
        if (bitPosition == blockBits && !ReadSubBlock())
            return -1;
        const int shift = bitPosition % 32;
        const int take = std::min({codeSize - got, 32 - shift, blockBits - bitPosition});
        const std::uint32_t bits = (curBlock[bitPosition / 32] >> shift) & ((1u << take) - 1);
        code |= int(bits) << got;
        got += take;
        bitPosition += take;
    }
    return code;
}

bool GifDecoder::ReadSubBlock() {
    const std::uint8_t size = ReadByte();
    if (size == 0) {
        dataEnded = true;
        return false;
    }
    if (input.size() - pointer < size)
        Fail("Unexpected end of data");
    // Cleared because the bytes are merged in with OR; the 64 words hold the largest sub-block,
    // 255 bytes.
    curBlock = {};
    for (int i = 0; i < size; ++i)
        curBlock[i / 4] |= std::uint32_t(std::uint8_t(input[pointer + i])) << (8 * (i % 4));
    pointer += size;
    blockBits = size * 8;
    bitPosition = 0;
    return true;
}

void GifDecoder::SkipSubBlocks() {
    for (std::uint8_t size = ReadByte(); size != 0; size = ReadByte())
        Skip(size);
}

std::uint8_t GifDecoder::ReadByte() {
    if (pointer >= input.size())
        Fail("Unexpected end of data");
    return std::uint8_t(input[pointer++]);
}

std::uint16_t GifDecoder::ReadUInt16() {
    // The low byte is read in its own statement, since the operands of | have no fixed order.
    // Bytes 44 and 1 give 300.
    const std::uint8_t low = ReadByte();
    return std::uint16_t(low | ReadByte() << 8);
}

void GifDecoder::Skip(std::size_t count) {
    if (input.size() - pointer < count)
        Fail("Unexpected end of data");
    pointer += count;
}

GifDecoder::Canvas GifDecoder::NewCanvas() const {
    return std::make_shared<std::vector<Rgba>>(std::size_t(width) * height);
}

} // namespace Halvern::CrossPromo::Codecs
