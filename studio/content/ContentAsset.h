#pragma once

#include "studio/config/Configuration.h"

namespace mossel::Content {

/// The local copy of a content entry.
struct ContentAsset {
    bool operator==(const ContentAsset&) const = default;

    std::string Id;
    Config::ContentType Type = Config::ContentType::Unknown;
    std::string FilePath;
    std::optional<std::string> Bytes; ///< None for a video, which is streamed.
    std::int64_t FileTimestamp = 0;
    std::int64_t MetaTimestamp = 0;
    std::string TargetUrl;
    int ShowLimit = 0;
    std::int64_t ValidTo = 0;
};

inline ContentAsset CreateContentAsset(const Config::ContentEntry& entry, std::optional<std::string> bytes) {
    return {entry.Name,          entry.Type, entry.FilePath, std::move(bytes), entry.FileTimestamp,
            entry.MetaTimestamp, entry.Url,  entry.Limit,    entry.ValidTo};
}

} // namespace mossel::Content
