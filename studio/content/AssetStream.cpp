/*
 * Writes a list of assets as one binary stream and reads it back. WriteAssetStream puts the asset
 * records in out and their byte arrays in a second writer, which is appended after the last asset.
 * ReadAssetStream goes through the same order: it builds the fixed parts with the same functions
 * as the writer and compares them byte for byte, then joins each array to its asset by id. A
 * deviation in those parts throws base::FormatError.
 */
#include "studio/content/AssetStream.h"

#include "base/Errors.h"

#include <map>
#include <utility>

namespace mossel::Content {
namespace {

// Put writes as many bytes as the type has, so the one-byte base type is part of the format here
// and in the two enums below.
enum Record : std::uint8_t {
    Header = 0,
    ClassWithId = 1,
    ClassWithMembersAndTypes = 5,
    String = 6,
    MemberReference = 9,
    Null = 10,
    End = 11,
    Library = 12,
    PrimitiveArray = 15,
    ObjectArray = 16,
};
enum class MemberKind : std::uint8_t { Primitive = 0, String = 1, ObjectArray = 5, PrimitiveArray = 7 };
enum class Primitive : std::uint8_t { None = 0, Byte = 2, Int32 = 8, Int64 = 9 };

struct Member {
    std::string_view name;
    MemberKind kind;
    Primitive primitive = Primitive::None;
};

// The root, the library and the array have fixed ids. Assets, strings and byte arrays share one
// count that starts at FirstAssetId.
constexpr std::int32_t RootId = 1, LibraryId = 2, ItemsId = 3, FirstAssetId = 4;
constexpr std::string_view ListClass = "mossel.Content.ContentAssetList";

class Writer {
public:
    template <class T>
    Writer& Put(T value) {
        // Lowest byte first, whatever the machine's own order: the 32-bit number 300 becomes 2C 01
        // 00 00.
        for (std::size_t byte = 0; byte < sizeof value; ++byte)
            bytes += static_cast<char>(static_cast<std::uint64_t>(value) >> 8 * byte);
        return *this;
    }

    /// Its length comes first, seven bits to a byte.
    Writer& Text(std::string_view text) {
        std::size_t length = text.size();
        // The high bit says that another byte follows. A length of 300 is written as AC 02: its
        // low seven bits, 2C, with the high bit set, then 300 >> 7 = 2.
        for (; length >= 0x80; length >>= 7)
            Put<std::uint8_t>(length | 0x80);
        Put<std::uint8_t>(length);
        bytes += text;
        return *this;
    }

    // All the names come first, then all the kinds, and then a type for the primitive members and
    // primitive arrays alone. The library's id closes the description.
    Writer& Members(std::initializer_list<Member> members) {
        Put<std::int32_t>(members.size());
        for (const Member& member : members)
            Text(member.name);
        for (const Member& member : members)
            Put(member.kind);
        for (const Member& member : members) {
            if (member.primitive != Primitive::None)
                Put(member.primitive);
        }
        return Put(LibraryId);
    }

    std::string bytes;
};

class Reader {
public:
    explicit Reader(std::string_view stream) : rest(stream) {}

    // Gives a view into the stream, not a copy, and moves past it. Every read ends up here, so
    // this one check covers them all.
    std::string_view Take(std::size_t count) {
        if (count > rest.size())
            throw base::FormatError("the stream ends too early");
        return std::exchange(rest, rest.substr(count)).substr(0, count);
    }

    template <class T>
    T Get() {
        std::uint64_t value = 0;
        // The bytes are gathered unsigned and cast at the end, so FF FF FF FF read as a 32-bit
        // signed number gives -1.
        for (int shift = 0; const unsigned char byte : Take(sizeof(T)))
            value |= std::uint64_t(byte) << std::exchange(shift, shift + 8);
        return static_cast<T>(value);
    }

    std::string_view Text() {
        std::size_t length = 0;
        // At most five bytes of seven bits. AC 02 gives 0x2C + (2 << 7) = 300.
        for (int shift = 0; shift < 35; shift += 7) {
            const auto byte = Get<std::uint8_t>();
            length |= std::size_t(byte & 0x7F) << shift;
            if (byte < 0x80)
                return Take(length);
        }
        throw base::FormatError("a text has no valid length");
    }

    /// Passes over exactly those bytes, if they come next.
    bool Skip(const Writer& expected) {
        // Take is called only after a match, and its non-empty result makes the expression true.
        // On a mismatch nothing is consumed, so the caller can try another record.
        return rest.starts_with(expected.bytes) && !Take(expected.bytes.size()).empty();
    }
    void Expect(const Writer& expected) {
        if (!Skip(expected))
            throw base::FormatError("the stream holds an unexpected record");
    }
    void Expect(Record record) { Expect(Writer().Put(record)); }

private:
    std::string_view rest;
};

Writer StreamHeader() {
    return Writer().Put(Header).Put(RootId).Put<std::int32_t>(-1).Put<std::int32_t>(1).Put<std::int32_t>(0);
}

/// What follows the root's class name, up to the number of assets.
Writer ListOpening() {
    return Writer()
        .Members({{"_items", MemberKind::ObjectArray}})
        .Put(MemberReference)
        .Put(ItemsId)
        .Put(ObjectArray)
        .Put(ItemsId);
}

// The order of the members is the order in which WriteAssetStream and ReadAsset handle the values,
// so a change must be made in all three. It also makes files with the former description
// unreadable.
Writer AssetClass() {
    return Writer()
        .Text("mossel.Content.ContentAsset")
        .Members({
            {"Id", MemberKind::String},
            {"Type", MemberKind::Primitive, Primitive::Int32},
            {"FilePath", MemberKind::String},
            {"Bytes", MemberKind::PrimitiveArray, Primitive::Byte},
            {"FileTimestamp", MemberKind::Primitive, Primitive::Int64},
            {"MetaTimestamp", MemberKind::Primitive, Primitive::Int64},
            {"TargetUrl", MemberKind::String},
            {"ShowLimit", MemberKind::Primitive, Primitive::Int32},
            {"ValidTo", MemberKind::Primitive, Primitive::Int64},
        });
}

std::string ReadString(Reader& in) {
    in.Expect(String);
    // The string's own id is not needed, since nothing refers back to a string.
    in.Get<std::int32_t>();
    return std::string(in.Text());
}

/// Gives the id of the array that holds its bytes, if it has any.
std::optional<std::int32_t> ReadAsset(Reader& in, ContentAsset& asset, bool first) {
    // Only the first asset carries the class description. Later ones give the first one's id
    // instead.
    in.Expect(first ? ClassWithMembersAndTypes : ClassWithId);
    in.Get<std::int32_t>();
    in.Expect(first ? AssetClass() : Writer().Put(FirstAssetId));

    std::optional<std::int32_t> bytesId;
    asset.Id = ReadString(in);
    // ContentType is an int underneath, so it takes the four bytes that the Int32 member promises.
    asset.Type = in.Get<Config::ContentType>();
    asset.FilePath = ReadString(in);
    if (!in.Skip(Writer().Put(Null))) {
        in.Expect(MemberReference);
        bytesId = in.Get<std::int32_t>();
    }
    asset.FileTimestamp = in.Get<std::int64_t>();
    asset.MetaTimestamp = in.Get<std::int64_t>();
    asset.TargetUrl = ReadString(in);
    asset.ShowLimit = in.Get<std::int32_t>();
    asset.ValidTo = in.Get<std::int64_t>();
    return bytesId;
}

} // namespace

std::string WriteAssetStream(const std::vector<ContentAsset>& assets) {
    Writer out = StreamHeader();
    out.Put(Library).Put(LibraryId).Text("Mossel").Put(ClassWithMembersAndTypes).Put(RootId).Text(ListClass);
    out.bytes += ListOpening().Put<std::int32_t>(assets.size()).bytes;

    Writer arrays;
    // A first asset with bytes uses 4 for itself, 5 for Id, 6 for FilePath, 7 for the array and 8
    // for TargetUrl, so the next asset is 9. Without bytes no id is spent on an array, and the
    // next asset is 8.
    std::int32_t id = FirstAssetId;
    for (const ContentAsset& asset : assets) {
        if (id == FirstAssetId)
            out.Put(ClassWithMembersAndTypes).Put(id++).bytes += AssetClass().bytes;
        else
            out.Put(ClassWithId).Put(id++).Put(FirstAssetId);
        out.Put(String).Put(id++).Text(asset.Id).Put(asset.Type);
        out.Put(String).Put(id++).Text(asset.FilePath);
        if (asset.Bytes) {
            // The reference leaves the count as it is, because the array record takes the same id
            // and then advances it.
            out.Put(MemberReference).Put(id);
            arrays.Put(PrimitiveArray).Put(id++).Put<std::int32_t>(asset.Bytes->size()).Put(Primitive::Byte).bytes +=
                *asset.Bytes;
        } else {
            out.Put(Null);
        }
        out.Put(asset.FileTimestamp).Put(asset.MetaTimestamp);
        out.Put(String).Put(id++).Text(asset.TargetUrl).Put(asset.ShowLimit).Put(asset.ValidTo);
    }
    return out.bytes + arrays.Put(End).bytes;
}

std::optional<std::vector<ContentAsset>> ReadAssetStream(std::string_view stream) {
    Reader in(stream);
    in.Expect(StreamHeader());
    // The library record may be absent, and its name is not checked.
    if (in.Skip(Writer().Put(Library).Put(LibraryId)))
        in.Text();
    const Record root = in.Get<Record>();
    // Classes, strings and arrays are the records that can be a root.
    if (!(root >= 2 && root <= 7) && !(root >= 15 && root <= 17))
        throw base::FormatError("the stream has no root");
    // The class name is read only if the record and its id fit, since another record may have no
    // name at this place.
    if (in.Get<std::int32_t>() != RootId || root != ClassWithMembersAndTypes || in.Text() != ListClass)
        return {};
    in.Expect(ListOpening());

    std::vector<ContentAsset> assets;
    // Ordered by id. The writer's ids rise from asset to asset, so this is also the order of the
    // arrays in the stream. It holds indexes because assets may move in memory as the vector
    // grows.
    std::map<std::int32_t, std::size_t> awaitingBytes;
    // No memory is reserved for the count, so one that is too high ends in the exception for a
    // short stream.
    for (auto count = in.Get<std::uint32_t>(); count > 0; --count) {
        const std::size_t index = assets.size();
        if (const auto bytesId = ReadAsset(in, assets.emplace_back(), index == 0))
            awaitingBytes[*bytesId] = index;
    }
    for (const auto& [bytesId, index] : awaitingBytes) {
        in.Expect(Writer().Put(PrimitiveArray).Put(bytesId));
        const auto length = in.Get<std::uint32_t>();
        in.Expect(Writer().Put(Primitive::Byte));
        assets[index].Bytes = in.Take(length);
    }
    in.Expect(End);
    return assets;
}

} // namespace mossel::Content
