/*
 * Builds GIF files for tests. GifWriter appends blocks to a byte string and returns itself, so
 * calls chain in file order until End yields a copy with the trailer. For an image it lets
 * CodeWriter pack the indices and cuts the result into sub-blocks; ImageData takes codes packed
 * elsewhere. CodeWriter stores no strings and only counts table entries, because the count decides
 * the code width.
 */
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace Halvern::CrossPromo::Codecs::test {

/// Packs codes least significant bit first, at the width a decoder following the table would expect for each.
class CodeWriter {
public:
    explicit CodeWriter(int minimumCodeSize) : minimum(minimumCodeSize) { Reset(); }

    int Clear() const { return 1 << minimum; }
    int End() const { return Clear() + 1; }

    void Put(int code) {
        // Uses the width in force before this code; a clear or a growth below affects only the
        // next one.
        Write(code, size);
        if (code == Clear())
            return Reset();
        if (code == End())
            return;
        if (!hasPrevious && code >= nextFree)
            return; // A decoder skips it.
        // The first code after a clear adds no entry, as no string precedes it. With a minimum of
        // 2, three indices take nextFree from 6 to 8, so the fourth code is 4 bits wide.
        if (hasPrevious && nextFree < 4096)
            ++nextFree;
        hasPrevious = true;
        if (size < 12 && nextFree >= (1 << size))
            ++size;
    }
    /// A clear code, every index as its own code, then the end code.
    void Literals(const std::vector<int>& colourIndices) {
        Put(Clear());
        for (const int index : colourIndices)
            Put(index);
        Put(End());
    }
    // Pads the last byte with zero bits. All codes must be put before the first call; a second
    // call returns the same bytes.
    const std::string& Bytes() {
        if (bitCount % 8)
            bytes.push_back(char(pending));
        bitCount = 0;
        return bytes;
    }

private:
    void Reset() {
        size = minimum + 1;
        nextFree = Clear() + 2;
        hasPrevious = false;
    }
    void Write(int code, int width) {
        for (int bit = 0; bit < width; ++bit) {
            pending |= ((code >> bit) & 1) << (bitCount % 8);
            if (++bitCount % 8 == 0) {
                bytes.push_back(char(pending));
                pending = 0;
            }
        }
    }

    int minimum;
    int size = 0;
    int nextFree = 0;
    bool hasPrevious = false;
    std::string bytes;
    // The byte being filled, of which the low bitCount % 8 bits are in use.
    int pending = 0;
    int bitCount = 0;
};

/// Writes a GIF file block by block, so that a test can say exactly what the file holds.
class GifWriter {
public:
    // An empty palette leaves out both the global table and its flag.
    GifWriter(int width, int height, std::vector<std::uint32_t> palette = {0x000000, 0xff0000, 0x00ff00, 0x0000ff},
              std::string signature = "GIF89a") {
        bytes = signature;
        Short(width);
        Short(height);
        bytes.push_back(char(palette.empty() ? 0 : 0x80 | TableBits(palette.size())));
        bytes.push_back(0);
        bytes.push_back(0);
        Table(palette);
    }

    // The disposal is merged into the flags unshifted, so callers pass 4, 8 or 12. A transparent
    // index of -1 means none; 0 is a valid index.
    GifWriter& Control(int delayCentiseconds, int disposal = 0, int transparentIndex = -1) {
        bytes += "\x21\xf9\x04";
        bytes.push_back(char(disposal | (transparentIndex >= 0 ? 1 : 0)));
        Short(delayCentiseconds);
        bytes.push_back(char(transparentIndex >= 0 ? transparentIndex : 0));
        bytes.push_back(0);
        return *this;
    }
    // The text fills one sub-block with a one-byte length, so it must be 1 to 255 bytes long.
    GifWriter& Comment(const std::string& text) {
        bytes += "\x21\xfe";
        bytes.push_back(char(text.size()));
        bytes += text;
        bytes.push_back(0);
        return *this;
    }

    struct Rect {
        int left, top, width, height;
    };
    /// The indices in the order the file stores them.
    GifWriter& Image(Rect rect, const std::vector<int>& indices, bool interlaced = false,
                     const std::vector<std::uint32_t>& localPalette = {}, int minimumCodeSize = 2,
                     int blockSize = 255) {
        CodeWriter codes(minimumCodeSize);
        codes.Literals(indices);
        return ImageData(rect, codes.Bytes(), interlaced, localPalette, minimumCodeSize, blockSize);
    }
    GifWriter& ImageData(Rect rect, const std::string& data, bool interlaced = false,
                         const std::vector<std::uint32_t>& localPalette = {}, int minimumCodeSize = 2,
                         int blockSize = 255) {
        bytes.push_back(',');
        Short(rect.left);
        Short(rect.top);
        Short(rect.width);
        Short(rect.height);
        bytes.push_back(
            char((interlaced ? 0x40 : 0) | (localPalette.empty() ? 0 : 0x80 | TableBits(localPalette.size()))));
        Table(localPalette);
        bytes.push_back(char(minimumCodeSize));
        // blockSize must be 1 to 255 to fit the length byte; with zero the loop would never
        // advance.
        for (std::size_t at = 0; at < data.size(); at += blockSize) {
            const std::string block = data.substr(at, blockSize);
            bytes.push_back(char(block.size()));
            bytes += block;
        }
        bytes.push_back(0);
        return *this;
    }
    std::string End() const { return bytes + ";"; }
    /// Without the trailer.
    const std::string& Unfinished() const { return bytes; }

private:
    // The smallest n for which 2 << n holds all entries: 2 give 0, 3 or 4 give 1, 8 give 2.
    static int TableBits(std::size_t entries) {
        int bits = 0;
        while ((2u << bits) < entries)
            ++bits;
        return bits;
    }
    void Short(int value) {
        bytes.push_back(char(value & 0xff));
        bytes.push_back(char(value >> 8 & 0xff));
    }
    void Table(std::vector<std::uint32_t> palette) {
        if (palette.empty())
            return;
        // Pads with black up to the announced size, so three colours take four entries.
        palette.resize(2u << TableBits(palette.size()));
        for (const std::uint32_t rgb : palette) {
            bytes.push_back(char(rgb >> 16));
            bytes.push_back(char(rgb >> 8));
            bytes.push_back(char(rgb));
        }
    }

    std::string bytes;
};

} // namespace Halvern::CrossPromo::Codecs::test
