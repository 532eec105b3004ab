/*
 * Turns pictures of one size into the bytes of a GIF. Encode builds one Palette from the pixels of
 * all the pictures, writes the header and the colour table, then finds for each picture the
 * rectangle that differs from the one before. The palette indices of that rectangle go through
 * Compress, which chooses the codes, and CodeStream, which packs them into bytes. Pixels are
 * compared after being matched to the palette, so a change too small to alter the palette colour
 * is not stored.
 */
#include "tools/bake/baking/promo/GifEncoder.h"

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>

namespace bake {
namespace {

constexpr int Transparent = 0; ///< The palette index of pixels that are clear or unchanged.

// A GIF pixel is either shown or clear, so alpha is cut in the middle: 127 is clear, 128 is solid.
bool IsClear(QRgb pixel) {
    return qAlpha(pixel) < 128;
}

/// 5 bits a channel: the colours that the palette is cut from.
int Bin(QRgb pixel) {
    return (qRed(pixel) >> 3) << 10 | (qGreen(pixel) >> 3) << 5 | qBlue(pixel) >> 3;
}

/// Cuts the colours in use into boxes, the most populous box along its longest side first, and takes each box's
/// average. Flat art has few colours, so most boxes end up holding one.
class Palette {
public:
    // Pixels are counted by bin, but their full colours are summed, so a box's average keeps the
    // precision that the bins drop. Rows are read as QRgb, so the pictures must be in a 32-bit
    // format such as ARGB32. With index 0 added, the palette holds at most `size` + 1 colours.
    Palette(const std::vector<QImage>& pictures, int size) {
        std::map<int, Entry> counts;
        for (const QImage& picture : pictures)
            for (int y = 0; y < picture.height(); ++y) {
                const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
                for (int x = 0; x < picture.width(); ++x)
                    if (!IsClear(row[x])) {
                        Entry& entry = counts[Bin(row[x])];
                        entry.Add(row[x]);
                    }
            }
        std::vector<std::vector<Entry>> boxes(1);
        for (const auto& [bin, entry] : counts)
            boxes[0].push_back(entry);
        while (int(boxes.size()) < size) {
            const auto widest =
                std::ranges::max_element(boxes, {}, [](const auto& box) { return box.size() > 1 ? Weight(box) : 0; });
            // No box has two entries left to cut. Pictures that are wholly clear stop here at
            // once, with one empty box.
            if (widest->size() < 2)
                break;
            auto& box = *widest;
            const int channel = LongestSide(box);
            std::ranges::sort(box, {}, [channel](const Entry& entry) { return entry.Mean(channel); });
            // Split where half of the pixels lie on each side.
            long half = Weight(box) / 2, seen = 0;
            // Both parts get at least one entry. Counts of 5, 1, 1 and 1 have a half of 4: the
            // first entry already reaches it, so the cut stays at 1 and the other three go to the
            // upper part.
            std::size_t cut = 1;
            for (; cut < box.size() - 1; ++cut)
                if ((seen += box[cut - 1].count) >= half)
                    break;
            std::vector<Entry> upper(box.begin() + long(cut), box.end());
            box.resize(cut);
            // This may move the boxes in memory, so `box` is shortened before it and not used
            // after it.
            boxes.push_back(std::move(upper));
        }
        colours.push_back(0); // Transparent.
        for (const auto& box : boxes) {
            Entry total;
            for (const Entry& entry : box)
                total.Merge(entry);
            if (total.count)
                colours.push_back(qRgb(total.Mean(0), total.Mean(1), total.Mean(2)));
        }
    }

    const std::vector<QRgb>& Colours() const { return colours; }

    // Gives the index of the closest colour, leaving out the clear one at 0. The answer is kept
    // for the whole bin, so the first pixel asked about decides for all later ones of its bin, in
    // the other pictures too. In `nearest`, 0 means not yet looked up.
    int Nearest(QRgb pixel) {
        int& found = nearest[Bin(pixel)];
        if (found == 0) {
            long best = -1;
            for (int i = 1; i < int(colours.size()); ++i) {
                const long dr = qRed(colours[i]) - qRed(pixel), dg = qGreen(colours[i]) - qGreen(pixel),
                           db = qBlue(colours[i]) - qBlue(pixel);
                // Green weighs most and red least: being 10 off costs 400 in green, 300 in blue
                // and 200 in red.
                const long distance = 2 * dr * dr + 4 * dg * dg + 3 * db * db;
                if (best < 0 || distance < best) {
                    best = distance;
                    found = i;
                }
            }
        }
        return found;
    }

private:
    struct Entry {
        long count = 0;
        long sum[3] = {};
        void Add(QRgb pixel) {
            ++count;
            sum[0] += qRed(pixel);
            sum[1] += qGreen(pixel);
            sum[2] += qBlue(pixel);
        }
        void Merge(const Entry& other) {
            count += other.count;
            for (int c = 0; c < 3; ++c)
                sum[c] += other.sum[c];
        }
        int Mean(int channel) const { return count ? int(sum[channel] / count) : 0; }
    };

    static long Weight(const std::vector<Entry>& box) {
        long total = 0;
        for (const Entry& entry : box)
            total += entry.count;
        return total;
    }
    static int LongestSide(const std::vector<Entry>& box) {
        int best = 0, bestRange = -1;
        for (int channel = 0; channel < 3; ++channel) {
            const auto [low, high] =
                std::ranges::minmax(box, {}, [channel](const Entry& entry) { return entry.Mean(channel); });
            if (high.Mean(channel) - low.Mean(channel) > bestRange) {
                bestRange = high.Mean(channel) - low.Mean(channel);
                best = channel;
            }
        }
        return best;
    }

    std::vector<QRgb> colours;
    std::array<int, 32768> nearest{};
};

/// Codes of variable width, least significant bit first, cut into sub-blocks of up to 255 bytes.
class CodeStream {
public:
    // New bits go above the waiting ones, and full bytes leave from the bottom. Code 4 and then
    // code 1, both 3 bits wide, leave 0b001100 waiting; another 3 bits complete a byte and one bit
    // stays over.
    void Put(int code, int width) {
        bits |= std::uint64_t(code) << count;
        count += width;
        while (count >= 8) {
            Byte(std::uint8_t(bits));
            bits >>= 8;
            count -= 8;
        }
    }
    // Pads the last byte with zero bits, sends the block still open and adds a block of length 0,
    // which marks the end of the data. To be called once, after the last Put.
    std::string Finish() {
        if (count)
            Byte(std::uint8_t(bits));
        if (!block.empty())
            Flush();
        out.push_back(0);
        return out;
    }

private:
    void Byte(std::uint8_t byte) {
        block.push_back(char(byte));
        if (block.size() == 255)
            Flush();
    }
    void Flush() {
        out.push_back(char(block.size()));
        out += block;
        block.clear();
    }

    std::uint64_t bits = 0;
    int count = 0;
    std::string block;
    std::string out;
};

// LZW: sends the code of the longest run already in the table, then stores that run plus the next
// index under a new code. With a minimum size of 2, clear is 4, end is 5 and new codes start at 6,
// so the indices 1 1 1 1 become 4, 1, 6, 1, 5. Needs at least one index, and each must be below
// `clear`.
std::string Compress(const std::vector<std::uint8_t>& indices, int minimumCodeSize) {
    const int clear = 1 << minimumCodeSize;
    std::vector<std::int16_t> table(4096 * 256, -1); // (prefix code, next index) -> code
    int next = 0, size = 0;
    const auto reset = [&] {
        std::ranges::fill(table, -1);
        next = clear + 2;
        size = minimumCodeSize + 1;
    };
    CodeStream stream;
    reset();
    stream.Put(clear, size);
    int prefix = indices.front();
    for (std::size_t i = 1; i < indices.size(); ++i) {
        const int index = indices[i];
        std::int16_t& known = table[std::size_t(prefix) * 256 + index];
        if (known >= 0) {
            prefix = known;
            continue;
        }
        stream.Put(prefix, size);
        known = std::int16_t(next++);
        // A decoder makes each entry one code later than here, so it widens its codes one code later too.
        if (next > (1 << size) && size < 12)
            ++size;
        // Codes have at most 12 bits, so 4096 is the end of the table. The clear code, still sent
        // at the old width, tells the decoder to forget its table as well before the narrow codes
        // start again.
        if (next == 4096) {
            stream.Put(clear, size);
            reset();
        }
        prefix = index;
    }
    stream.Put(prefix, size);
    stream.Put(clear + 1, size);
    return stream.Finish();
}

// Low byte first, as GIF stores its numbers: 320 becomes 0x40, 0x01.
void Short(std::string& out, int value) {
    out.push_back(char(value & 0xff));
    out.push_back(char(value >> 8 & 0xff));
}

} // namespace

std::string GifEncoder::Encode(const std::vector<QImage>& pictures, int delayCentiseconds) {
    if (pictures.empty())
        throw std::runtime_error("a GIF needs a picture");
    std::vector<QImage> frames;
    for (const QImage& picture : pictures) {
        if (picture.size() != pictures[0].size())
            throw std::runtime_error("the pictures of a GIF differ in size");
        frames.push_back(picture.convertToFormat(QImage::Format_ARGB32));
    }
    const int width = frames[0].width(), height = frames[0].height();
    Palette palette(frames, 255); // and index 0
    int tableBits = 0;
    // The table has 2 << tableBits entries. Five colours, index 0 included, need tableBits 2 and
    // so 8 entries; the loop that writes them fills the spare three with black.
    while ((2 << tableBits) < int(palette.Colours().size()))
        ++tableBits;

    std::string out = "GIF89a";
    Short(out, width);
    Short(out, height);
    out.push_back(char(0x80 | tableBits << 4 | tableBits));
    out.push_back(char(Transparent));
    out.push_back(0);
    for (int i = 0; i < (2 << tableBits); ++i) {
        const QRgb colour = i < int(palette.Colours().size()) ? palette.Colours()[i] : 0;
        out.push_back(char(qRed(colour)));
        out.push_back(char(qGreen(colour)));
        out.push_back(char(qBlue(colour)));
    }
    // The length is given because the text holds zero bytes, where a plain C string would end: 3 +
    // 11 + 5 = 19.
    out += std::string("\x21\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00", 19); // Loop for ever.

    for (std::size_t n = 0; n < frames.size(); ++n) {
        const QImage& frame = frames[n];
        const QImage* before = n ? &frames[n - 1] : nullptr;
        // The rectangle of what changed; all of the first picture.
        int left = width, top = height, right = -1, bottom = -1;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const QRgb pixel = frame.pixel(x, y);
                if (before) {
                    const QRgb old = before->pixel(x, y);
                    if (palette.Nearest(pixel) == palette.Nearest(old) && IsClear(pixel) == IsClear(old))
                        continue;
                    if (IsClear(pixel) && !IsClear(old))
                        throw std::runtime_error("a picture of an animated GIF uncovers what the one before covered");
                }
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
        if (right < 0)
            left = top = right = bottom = 0; // Nothing changed: one unchanged pixel keeps the delay.

        std::vector<std::uint8_t> indices;
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x) {
                const QRgb pixel = frame.pixel(x, y);
                const bool unchanged = before && palette.Nearest(pixel) == palette.Nearest(before->pixel(x, y)) &&
                                       IsClear(pixel) == IsClear(before->pixel(x, y));
                indices.push_back(IsClear(pixel) || unchanged ? Transparent : std::uint8_t(palette.Nearest(pixel)));
            }

        out += "\x21\xf9\x04";
        out.push_back(char(1 << 2 | 1)); // Do not dispose; index 0 is transparent.
        Short(out, delayCentiseconds);
        out.push_back(char(Transparent));
        out.push_back(0);
        out.push_back(',');
        Short(out, left);
        Short(out, top);
        Short(out, right - left + 1);
        Short(out, bottom - top + 1);
        out.push_back(0);
        // The format asks for at least 2 here, even for a table of two colours, which needs a
        // single bit.
        const int minimumCodeSize = std::max(2, tableBits + 1);
        out.push_back(char(minimumCodeSize));
        out += Compress(indices, minimumCodeSize);
    }
    return out + ";";
}

} // namespace bake
