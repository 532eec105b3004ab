/*
 * Compresses and expands whole strings in memory with zlib. Gzip and Gunzip each set up a stream
 * and pass it to Run with the matching step and end functions; Run collects the output piece by
 * piece and releases the stream.
 */
#include "base/Gzip.h"

#include "base/Errors.h"

#define ZLIB_CONST
#include <zlib.h>

namespace base {
namespace {

// Adding 16 to the window bits makes zlib use the gzip header and trailer instead of its own.
constexpr int GzipWindow = MAX_WBITS + 16;
// 256 MiB, which keeps a small input from expanding without bound. The size is checked before each
// step, so a result can pass the limit by at most one buffer.
constexpr std::size_t LargestResult = 256 << 20;

std::string Run(z_stream& stream, std::string_view input, int (*step)(z_streamp, int), int flush,
                int (*end)(z_streamp)) {
    stream.next_in = reinterpret_cast<const Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    std::string output;
    int result = Z_OK;
    while (result == Z_OK && output.size() <= LargestResult) {
        char buffer[1 << 14];
        stream.next_out = reinterpret_cast<Bytef*>(buffer);
        stream.avail_out = sizeof buffer;
        // Z_OK means that there is more to come. Input that is cut short ends in Z_BUF_ERROR once
        // no progress is possible, which leaves the loop and is reported below.
        result = step(&stream, flush);
        output.append(buffer, sizeof buffer - stream.avail_out);
    }
    // Comes before the check, so that the stream's memory is freed on failure too.
    end(&stream);
    if (result != Z_STREAM_END)
        throw FormatError("The gzip stream is not valid.");
    return output;
}

} // namespace

std::string Gzip(std::string_view bytes) {
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GzipWindow, 8, Z_DEFAULT_STRATEGY);
    return Run(stream, bytes, deflate, Z_FINISH, deflateEnd);
}

std::string Gunzip(std::string_view bytes) {
    z_stream stream{};
    inflateInit2(&stream, GzipWindow);
    return Run(stream, bytes, inflate, Z_NO_FLUSH, inflateEnd);
}

} // namespace base
