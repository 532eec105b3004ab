#pragma once

#include "base/Task.h"

#include <string>

namespace engine {

/// A sound, named by the path of a .wav or .ogg resource without its extension. In data it is loaded once and shared.
class AudioClip {
public:
    /// A copy of its own, which is released with its last holder. Throws for a missing or unreadable file.
    static std::shared_ptr<AudioClip> Load(const std::string& path);
    /// The same, decoded on another thread.
    static base::Task<std::shared_ptr<AudioClip>> LoadAsync(std::string path);

    AudioClip(const AudioClip&) = delete;
    ~AudioClip();

    const std::string& Path() const { return path; }
    float Seconds() const { return seconds; }

private:
    friend class AudioSource;
    struct Samples;

    AudioClip(std::string path, const Samples& samples);
    static Samples Decode(const std::string& file, bool withSound);

    std::string path;
    float seconds;
    unsigned buffer = 0; ///< None while there is no output.
};

} // namespace engine
