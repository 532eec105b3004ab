/*
 * Registers changed copies of the installed font files with Qt, leaving the files themselves
 * alone. For each face, InstallTypefaces reads the bytes into a FontFile, has Renamed build a name
 * table with the new family, lets EvenOutFigures adjust the digits' metrics in place, and has
 * ReplaceTable attach the new names. A face that cannot be opened or renamed is skipped.
 */
#include "engine/render/Typeface.h"

#include <QFile>
#include <QFontDatabase>
#include <QtEndian>
#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace engine {
namespace {

// The file name is appended directly, so the slash at the end is needed.
constexpr const char* FontFolder = "/usr/share/fonts/truetype/quicksand/";
constexpr std::string_view InstalledFamily = "Quicksand";

/// A TrueType file in memory, read and changed in place. Every read is checked against the file's size.
class FontFile {
public:
    explicit FontFile(QByteArray bytes) : bytes(std::move(bytes)) {}

    const QByteArray& Bytes() const { return bytes; }

    // The table directory starts at byte 12 with 16 bytes an entry: tag, checksum, offset and
    // length. The third entry is thus at 44, with its offset at 52 and its length at 56.
    std::optional<std::pair<int, int>> Table(std::string_view tag) const {
        for (int i = 0, count = U16(4).value_or(0); i < count; ++i) {
            const int entry = 12 + 16 * i;
            if (entry + 16 <= bytes.size() && std::string_view(bytes.constData() + entry, 4) == tag) {
                const auto offset = U32(entry + 8), length = U32(entry + 4 + 8);
                // Adding in 64 bits keeps a huge offset and length from wrapping around to a small
                // sum that would pass.
                if (offset && length && qint64(*offset) + *length <= bytes.size())
                    return std::pair(int(*offset), int(*length));
            }
        }
        return std::nullopt;
    }

    std::optional<int> U16(qint64 at) const {
        return at >= 0 && at + 2 <= bytes.size() ? std::optional<int>(qFromBigEndian<quint16>(bytes.constData() + at))
                                                 : std::nullopt;
    }
    std::optional<int> S16(qint64 at) const {
        return at >= 0 && at + 2 <= bytes.size() ? std::optional<int>(qFromBigEndian<qint16>(bytes.constData() + at))
                                                 : std::nullopt;
    }
    std::optional<quint32> U32(qint64 at) const {
        return at >= 0 && at + 4 <= bytes.size() ? std::optional(qFromBigEndian<quint32>(bytes.constData() + at))
                                                 : std::nullopt;
    }
    // Unlike the readers, the setters do not check the position, so pass one that has already been
    // read successfully.
    void SetU16(int at, int value) { qToBigEndian<quint16>(quint16(value), bytes.data() + at); }
    void SetS16(int at, int value) { qToBigEndian<qint16>(qint16(value), bytes.data() + at); }

    /// The glyph of a character of the Basic Multilingual Plane, through the Unicode map of format 4.
    std::optional<int> Glyph(char16_t character) const {
        const auto map = Table("cmap");
        if (!map)
            return std::nullopt;
        for (int i = 0, count = U16(map->first + 2).value_or(0); i < count; ++i) {
            const int record = map->first + 4 + 8 * i;
            const auto platform = U16(record), encoding = U16(record + 2);
            const auto offset = U32(record + 4);
            // Only the Windows map for Unicode (platform 3, encoding 1) in format 4 is used; other
            // maps are passed over.
            if (!offset || !(platform == 3 && encoding == 1) || U16(map->first + *offset) != 4)
                continue;
            const qint64 at = map->first + *offset;
            // The file stores twice the number of segments.
            const int segments = U16(at + 6).value_or(0) / 2;
            // Four parallel arrays follow each other, two bytes a segment, with two bytes of
            // padding after the first. For 10 segments they begin at 14, 36, 56 and 76 from the
            // start of the map.
            const qint64 ends = at + 14, starts = ends + 2 * segments + 2, deltas = starts + 2 * segments,
                         ranges = deltas + 2 * segments;
            for (int s = 0; s < segments; ++s) {
                const auto end = U16(ends + 2 * s), start = U16(starts + 2 * s), delta = S16(deltas + 2 * s),
                           range = U16(ranges + 2 * s);
                if (!end || !start || !delta || !range || character < *start || character > *end)
                    continue;
                // The sum is taken modulo 65536, as the format demands: character 48 with a delta
                // of -29 is glyph 19, and a negative sum wraps to a high number.
                if (*range == 0)
                    return (character + *delta) & 0xffff;
                // The range offset counts bytes from its own place in the array, hence the base of
                // ranges + 2 * s. A stored 0 means that the character has no glyph, and no delta
                // is added to it.
                const auto glyph = U16(ranges + 2 * s + *range + 2 * (character - *start));
                return glyph && *glyph ? std::optional((*glyph + *delta) & 0xffff) : std::nullopt;
            }
        }
        return std::nullopt;
    }

    /// The left and right edges of a glyph's outline, from its header in the glyph table.
    std::optional<std::pair<int, int>> Ink(int glyph) const {
        const auto head = Table("head"), loca = Table("loca"), glyf = Table("glyf");
        if (!head || !loca || !glyf)
            return std::nullopt;
        // This field of the head table gives the width of the loca entries. Short entries hold
        // half the offset, so 600 stands for byte 1200.
        const bool longOffsets = S16(head->first + 50) == 1;
        const auto shortStart = U16(loca->first + 2 * glyph);
        const auto start = longOffsets  ? U32(loca->first + 4 * glyph)
                           : shortStart ? std::optional(quint32(*shortStart) * 2)
                                        : std::nullopt;
        if (!start)
            return std::nullopt;
        // A glyph header holds the contour count, then xMin, yMin, xMax and yMax, two bytes each.
        const auto left = S16(glyf->first + *start + 2), right = S16(glyf->first + *start + 6);
        return left && right ? std::optional(std::pair(*left, *right)) : std::nullopt;
    }

    /// Where the advance and the left side bearing of a glyph are kept.
    std::optional<int> Metrics(int glyph) const {
        const auto hhea = Table("hhea"), hmtx = Table("hmtx");
        const auto count = hhea ? U16(hhea->first + 34) : std::nullopt;
        // Glyphs from this count on share the last advance and have no pair of their own, so there
        // is no place to give for them.
        if (!count || !hmtx || glyph >= *count || 4 * glyph + 4 > hmtx->second)
            return std::nullopt;
        return hmtx->first + 4 * glyph;
    }

    /// Puts a table of new contents at the end of the file in place of the old one.
    void ReplaceTable(std::string_view tag, const QByteArray& contents) {
        for (int i = 0, count = U16(4).value_or(0); i < count; ++i) {
            const int entry = 12 + 16 * i;
            if (std::string_view(bytes.constData() + entry, 4) != tag)
                continue;
            // Tables start at multiples of four: a file of 13 bytes gets three zeros, one of 16
            // none.
            bytes.append(QByteArray((4 - bytes.size() % 4) % 4, '\0'));
            // Written before the contents are appended, while the size is still the position at
            // which they will start. The old table's bytes stay in the file, but the directory no
            // longer points to them.
            qToBigEndian<quint32>(quint32(bytes.size()), bytes.data() + entry + 8);
            qToBigEndian<quint32>(quint32(contents.size()), bytes.data() + entry + 12);
            bytes.append(contents);
            return;
        }
    }

private:
    QByteArray bytes;
};

/// The figures whose bearings together are more than half as wide again as those of a typical figure take the
/// typical ones, and their advance follows. The outline stays: the rasteriser places it by the left bearing.
void EvenOutFigures(FontFile& font) {
    struct Figure {
        int metrics, left, right, ink;
    };
    std::vector<Figure> figures;
    for (char16_t digit = u'0'; digit <= u'9'; ++digit) {
        const auto glyph = font.Glyph(digit);
        const auto ink = glyph ? font.Ink(*glyph) : std::nullopt;
        const auto metrics = glyph ? font.Metrics(*glyph) : std::nullopt;
        // Nothing has been written yet, so a font that lacks data for any digit keeps all its
        // metrics.
        if (!ink || !metrics)
            return;
        // The dereferences hold because Metrics has checked that all four bytes lie within the
        // table. The right bearing is what remains of the advance: 600 with a left bearing of 50
        // and ink 480 wide leaves 70.
        const int advance = *font.U16(*metrics), left = *font.S16(*metrics + 2), width = ink->second - ink->first;
        figures.push_back({*metrics, left, advance - left - width, width});
    }
    const auto median = [&](auto bearing) {
        std::vector<int> values;
        for (const Figure& figure : figures)
            values.push_back(bearing(figure));
        // Of ten values this picks the sixth smallest. The order of the figures is untouched, as
        // only the copied values are rearranged.
        std::ranges::nth_element(values, values.begin() + values.size() / 2);
        return values[values.size() / 2];
    };
    const int left = median([](const Figure& f) { return f.left; });
    const int right = median([](const Figure& f) { return f.right; });
    for (const Figure& figure : figures) {
        // The comparison with one and a half times the typical sum, kept in whole numbers. With
        // typical bearings of 50 and 60, a figure whose bearings sum to 165 stays (330 against
        // 330) and one with 170 changes; if its ink is 200 wide, its advance becomes 310.
        if (2 * (figure.left + figure.right) <= 3 * (left + right))
            continue;
        font.SetU16(figure.metrics, left + figure.ink + right);
        font.SetS16(figure.metrics + 2, left);
    }
}

/// A name table that calls the family `family` where it said `InstalledFamily`, in the family, full and PostScript
/// names, so that the toolkit holds the face apart from the installed one.
QByteArray Renamed(const FontFile& font, std::string_view family) {
    const auto table = font.Table("name");
    if (!table)
        return {};
    // The table has a header of 6 bytes, then records of 12 bytes, then the strings, whose start
    // the header gives. String offsets in the records count from that start.
    const int count = font.U16(table->first + 2).value_or(0), storage = font.U16(table->first + 4).value_or(0);
    QByteArray records, strings;
    for (int i = 0; i < count; ++i) {
        const int record = table->first + 6 + 12 * i;
        const auto platform = font.U16(record), id = font.U16(record + 6), length = font.U16(record + 8),
                   offset = font.U16(record + 10);
        // An empty result makes InstallTypefaces leave out the face, rather than register it under
        // incomplete names.
        if (!platform || !id || !length || !offset || table->first + storage + *offset + *length > font.Bytes().size())
            return {};
        const QByteArray raw = font.Bytes().mid(table->first + storage + *offset, *length);
        const bool wide = *platform == 0 || *platform == 3;
        // Unicode names are UTF-16 with the high byte first; the others are of one byte a character.
        QString text = wide ? QString() : QString::fromLatin1(raw);
        for (qsizetype at = 0; wide && at + 1 < raw.size(); at += 2)
            text.append(QChar(char16_t(quint8(raw[at]) << 8 | quint8(raw[at + 1]))));
        const QString from = QString::fromUtf8(InstalledFamily.data(), qsizetype(InstalledFamily.size()));
        QString to = QString::fromUtf8(family.data(), qsizetype(family.size()));
        // PostScript names may not contain spaces, so "My Text" goes in as "MyText".
        if (*id == 6)
            to.remove(' ');
        if (*id == 1 || *id == 4 || *id == 6 || *id == 16)
            text.replace(from, to);
        QByteArray encoded;
        if (wide)
            for (const QChar c : text) {
                encoded.append(char(c.unicode() >> 8));
                encoded.append(char(c.unicode() & 0xff));
            }
        else
            encoded = text.toLatin1();
        // Copying the old record keeps its platform, encoding, language and id. Only length and
        // offset are new, as a family name of another length shifts all strings after it.
        QByteArray entry = font.Bytes().mid(record, 12);
        qToBigEndian<quint16>(quint16(encoded.size()), entry.data() + 8);
        qToBigEndian<quint16>(quint16(strings.size()), entry.data() + 10);
        records.append(entry);
        strings.append(encoded);
    }
    // The version stays 0. With 20 records the strings start at 6 + 240 = 246.
    QByteArray head(6, '\0');
    qToBigEndian<quint16>(quint16(count), head.data() + 2);
    qToBigEndian<quint16>(quint16(6 + records.size()), head.data() + 4);
    return head + records + strings;
}

} // namespace

// Qt's font database needs the QGuiApplication to exist before this is called.
void InstallTypefaces() {
    for (const char* face : {"Quicksand-Regular.ttf", "Quicksand-Bold.ttf"}) {
        QFile file(QString(FontFolder) + face);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        FontFile font(file.readAll());
        const QByteArray name = Renamed(font, TextFamily);
        if (name.isEmpty())
            continue;
        EvenOutFigures(font);
        font.ReplaceTable("name", name);
        // The registration lasts for this process only.
        QFontDatabase::addApplicationFontFromData(font.Bytes());
    }
}

} // namespace engine
