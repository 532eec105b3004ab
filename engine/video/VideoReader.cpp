#include "engine/video/VideoReader.h"

#include "base/Errors.h"

#include <chrono>
#include <fmt/format.h>
#include <mutex>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

namespace engine {
namespace {

// Packets read in search of one picture. A file that needs more is treated as ending there.
constexpr int MaxPacketsPerPicture = 2000;
// A local file never needs this long for one step; a hostile one is cut off.
constexpr auto StepTimeLimit = std::chrono::seconds(2);

/// The libraries' own messages say nothing that a player of the game could act on, and a damaged file makes many.
void QuietLibraries() {
    static std::once_flag once;
    std::call_once(once, [] { av_log_set_level(AV_LOG_QUIET); });
}

std::string Describe(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

} // namespace

struct VideoReader::Streams {
    ~Streams() {
        sws_freeContext(scaler);
        av_frame_free(&frame);
        av_packet_free(&packet);
        avcodec_free_context(&decoder);
        avformat_close_input(&format);
    }

    static int Interrupt(void* opaque) {
        return std::chrono::steady_clock::now() > static_cast<Streams*>(opaque)->deadline;
    }
    void StartStep() { deadline = std::chrono::steady_clock::now() + StepTimeLimit; }

    AVFormatContext* format = nullptr;
    AVCodecContext* decoder = nullptr;
    AVPacket* packet = nullptr;
    AVFrame* frame = nullptr;
    SwsContext* scaler = nullptr;
    int stream = -1;
    int width = 0;
    int height = 0;
    double frameSeconds = 1.0 / 30;
    double timeBase = 0;
    double lastSeconds = -1;
    bool flushed = false;
    std::chrono::steady_clock::time_point deadline;
};

VideoReader::VideoReader(const std::string& path) : streams(std::make_unique<Streams>()) {
    QuietLibraries();
    Streams& s = *streams;
    const auto fail = [&path](const std::string& reason) {
        throw base::FormatError(fmt::format("The video {} cannot be played: {}.", path, reason));
    };
    s.format = avformat_alloc_context();
    s.format->interrupt_callback = {&Streams::Interrupt, &s};
    s.StartStep();
    // Only the file itself, read as the containers that phones play: an address or a playlist inside it must not make
    // the reader open anything else.
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    av_dict_set(&options, "format_whitelist", "mov,mp4,m4a,3gp,3g2,mj2,matroska,webm", 0);
    const int opened = avformat_open_input(&s.format, path.c_str(), nullptr, &options);
    av_dict_free(&options);
    if (opened < 0)
        fail(Describe(opened)); // The context is freed on failure.
    if (const int code = avformat_find_stream_info(s.format, nullptr); code < 0)
        fail(Describe(code));
    const AVCodec* codec = nullptr;
    s.stream = av_find_best_stream(s.format, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    if (s.stream < 0 || !codec)
        fail("it holds no video that can be decoded");
    const AVStream* stream = s.format->streams[s.stream];
    const AVCodecParameters* parameters = stream->codecpar;
    if (parameters->width <= 0 || parameters->height <= 0 ||
        std::int64_t(parameters->width) * parameters->height > MaxPixels)
        fail(fmt::format("its pictures of {} x {} pixels are too large", parameters->width, parameters->height));
    s.width = parameters->width;
    s.height = parameters->height;
    s.timeBase = av_q2d(stream->time_base);
    for (const AVRational rate : {stream->r_frame_rate, stream->avg_frame_rate})
        if (rate.num > 0 && rate.den > 0) {
            s.frameSeconds = std::clamp(1 / av_q2d(rate), 1.0 / 240, 10.0);
            break;
        }

    s.decoder = avcodec_alloc_context3(codec);
    if (!s.decoder || avcodec_parameters_to_context(s.decoder, parameters) < 0)
        fail("its decoder cannot be set up");
    s.decoder->max_pixels = MaxPixels;
    s.decoder->thread_count = 1;
    if (const int code = avcodec_open2(s.decoder, codec, nullptr); code < 0)
        fail(Describe(code));
    s.packet = av_packet_alloc();
    s.frame = av_frame_alloc();
}

VideoReader::~VideoReader() = default;

int VideoReader::Width() const {
    return streams->width;
}

int VideoReader::Height() const {
    return streams->height;
}

double VideoReader::FrameSeconds() const {
    return streams->frameSeconds;
}

bool VideoReader::Next(Bitmap& picture, double& seconds) {
    Streams& s = *streams;
    s.StartStep();
    for (int packets = 0; packets < MaxPacketsPerPicture; ++packets) {
        const int received = avcodec_receive_frame(s.decoder, s.frame);
        if (received == 0) {
            if (s.frame->width <= 0 || s.frame->height <= 0 ||
                std::int64_t(s.frame->width) * s.frame->height > MaxPixels)
                return false;
            // Every picture comes out at the size the file declared, whatever a damaged packet claims.
            s.scaler = sws_getCachedContext(s.scaler, s.frame->width, s.frame->height,
                                            static_cast<AVPixelFormat>(s.frame->format), s.width, s.height,
                                            AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
            if (!s.scaler)
                return false;
            picture.width = s.width;
            picture.height = s.height;
            picture.rgba.resize(std::size_t(s.width) * s.height * 4);
            std::uint8_t* planes[4] = {picture.rgba.data()};
            int strides[4] = {s.width * 4};
            sws_scale(s.scaler, s.frame->data, s.frame->linesize, 0, s.frame->height, planes, strides);
            const std::int64_t stamp = s.frame->best_effort_timestamp;
            seconds = stamp == AV_NOPTS_VALUE ? s.lastSeconds + s.frameSeconds : double(stamp) * s.timeBase;
            if (seconds <= s.lastSeconds)
                seconds = s.lastSeconds + s.frameSeconds;
            s.lastSeconds = seconds;
            av_frame_unref(s.frame);
            return true;
        }
        if (received != AVERROR(EAGAIN) || s.flushed)
            return false;
        const int read = av_read_frame(s.format, s.packet);
        if (read < 0) {
            // The end of the file, or of what is left of it: let the decoder give up what it holds.
            s.flushed = true;
            avcodec_send_packet(s.decoder, nullptr);
            continue;
        }
        if (s.packet->stream_index == s.stream)
            avcodec_send_packet(s.decoder, s.packet); // A damaged packet is passed over.
        av_packet_unref(s.packet);
    }
    return false;
}

bool VideoReader::Rewind() {
    Streams& s = *streams;
    s.StartStep();
    if (av_seek_frame(s.format, s.stream, 0, AVSEEK_FLAG_BACKWARD) < 0)
        return false;
    avcodec_flush_buffers(s.decoder);
    s.flushed = false;
    s.lastSeconds = -1;
    return true;
}

} // namespace engine
