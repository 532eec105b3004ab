/*
 * Turns RGBA pictures into an MP4 through the FFmpeg libraries. The constructor sets up the muxer,
 * encoder, output file and scaler; Add converts one picture and passes it to Encode, which writes
 * the packets that are ready; Finish drains the encoder and writes the trailer. Streams owns the
 * library objects, so a throw part-way through the constructor still frees them. Pictures carry no
 * times: the order of the Add calls and the frame rate set them.
 */
#include "engine/video/VideoWriter.h"

#include "base/Errors.h"

#include <fmt/format.h>
#include <mutex>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

namespace engine {

struct VideoWriter::Streams {
    // Pointers start as null and the free calls accept null, so a half-built writer can be torn
    // down too. The file is closed before the context that holds its handle goes; the stream is
    // freed with that context.
    ~Streams() {
        sws_freeContext(scaler);
        av_frame_free(&frame);
        av_packet_free(&packet);
        avcodec_free_context(&encoder);
        if (format && !(format->oformat->flags & AVFMT_NOFILE))
            avio_closep(&format->pb);
        avformat_free_context(format);
    }

    void Fail(const std::string& reason) const {
        throw base::IoError(fmt::format("The video {} cannot be written: {}.", path, reason), 0);
    }

    /// Hands the encoder a picture, or none to drain it, and writes what comes out.
    void Encode(AVFrame* picture) {
        if (avcodec_send_frame(encoder, picture) < 0)
            Fail("the encoder refused a picture");
        // One picture in need not give one packet out: the encoder may hold several back, so a
        // call can write none or many.
        while (avcodec_receive_packet(encoder, packet) == 0) {
            // The muxer may pick a finer unit than the encoder's. At 30 pictures a second, tick 45
            // becomes 23040 in a stream of 1/15360 s, still 1.5 s.
            av_packet_rescale_ts(packet, encoder->time_base, stream->time_base);
            packet->stream_index = stream->index;
            // This takes over the packet's data and leaves the packet blank for the next round, so
            // no unref is needed.
            if (av_interleaved_write_frame(format, packet) < 0)
                Fail("the file cannot take more");
        }
    }

    std::string path;
    AVFormatContext* format = nullptr;
    AVCodecContext* encoder = nullptr;
    AVStream* stream = nullptr;
    AVPacket* packet = nullptr;
    AVFrame* frame = nullptr;
    SwsContext* scaler = nullptr;
    std::int64_t count = 0;
    bool finished = false;
};

VideoWriter::VideoWriter(const std::string& path, int width, int height, int framesPerSecond)
    : streams(std::make_unique<Streams>()) {
    static std::once_flag once;
    std::call_once(once, [] { av_log_set_level(AV_LOG_QUIET); });
    Streams& s = *streams;
    s.path = path;
    // YUV 4:2:0 keeps one colour sample for each 2 x 2 block of pixels.
    if (width <= 0 || height <= 0 || width % 2 || height % 2)
        throw base::ArgumentError("A video needs an even width and height.");
    if (avformat_alloc_output_context2(&s.format, nullptr, "mp4", path.c_str()) < 0)
        s.Fail("no MP4 muxer");
    // H.264 where the libraries have an encoder for it; MPEG-4 video, which they always have, otherwise.
    const AVCodec* codec = avcodec_find_encoder_by_name("libx264");
    if (!codec)
        codec = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    if (!codec)
        s.Fail("no video encoder");
    s.stream = avformat_new_stream(s.format, nullptr);
    s.encoder = avcodec_alloc_context3(codec);
    s.encoder->width = width;
    s.encoder->height = height;
    s.encoder->time_base = {1, framesPerSecond};
    s.encoder->framerate = {framesPerSecond, 1};
    s.encoder->pix_fmt = AV_PIX_FMT_YUV420P;
    s.encoder->gop_size = framesPerSecond;
    s.encoder->thread_count = 1; // The same pictures give the same file.
    if (codec->id == AV_CODEC_ID_H264) {
        av_opt_set(s.encoder->priv_data, "preset", "medium", 0);
        av_opt_set(s.encoder->priv_data, "crf", "26", 0);
    } else {
        // 640 x 360 at 30 a second gives 864000 bits a second.
        s.encoder->bit_rate = std::int64_t(width) * height * framesPerSecond / 8;
    }
    // Must be set before the encoder opens: the setup data then goes into the file's header
    // instead of the packets.
    if (s.format->oformat->flags & AVFMT_GLOBALHEADER)
        s.encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (avcodec_open2(s.encoder, codec, nullptr) < 0)
        s.Fail("the encoder cannot be opened");
    avcodec_parameters_from_context(s.stream->codecpar, s.encoder);
    s.stream->time_base = s.encoder->time_base;
    if (avio_open(&s.format->pb, path.c_str(), AVIO_FLAG_WRITE) < 0)
        s.Fail("the file cannot be made");
    AVDictionary* options = nullptr;
    av_dict_set(&options, "movflags", "+faststart", 0);
    const int written = avformat_write_header(s.format, &options);
    av_dict_free(&options);
    if (written < 0)
        s.Fail("the header cannot be written");

    s.packet = av_packet_alloc();
    s.frame = av_frame_alloc();
    s.frame->format = s.encoder->pix_fmt;
    s.frame->width = width;
    s.frame->height = height;
    if (av_frame_get_buffer(s.frame, 0) < 0)
        s.Fail("no memory for a picture");
    s.scaler = sws_getContext(width, height, AV_PIX_FMT_RGBA, width, height, AV_PIX_FMT_YUV420P, SWS_BICUBIC, nullptr,
                              nullptr, nullptr);
}

VideoWriter::~VideoWriter() = default;

void VideoWriter::Add(const Bitmap& picture) {
    Streams& s = *streams;
    if (s.finished)
        throw base::InvalidOperationError("The video is finished.");
    if (picture.width != s.encoder->width || picture.height != s.encoder->height)
        throw base::ArgumentError("A picture is not of the video's size.");
    // The encoder may still refer to the previous picture's buffer. The frame then gets a new one,
    // so that a waiting picture is not overwritten.
    if (av_frame_make_writable(s.frame) < 0)
        s.Fail("no memory for a picture");
    const std::uint8_t* planes[4] = {picture.rgba.data()};
    const int strides[4] = {picture.width * 4};
    sws_scale(s.scaler, planes, strides, 0, picture.height, s.frame->data, s.frame->linesize);
    s.frame->pts = s.count++;
    s.Encode(s.frame);
}

void VideoWriter::Finish() {
    Streams& s = *streams;
    if (s.finished)
        return;
    // Set before draining, so that after a failure below a second Finish returns at once and Add
    // throws.
    s.finished = true;
    s.Encode(nullptr);
    if (av_write_trailer(s.format) < 0)
        s.Fail("the index cannot be written");
}

} // namespace engine
