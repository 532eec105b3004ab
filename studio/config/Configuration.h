#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace mossel::Config {

/// One ad network as a source of one type of ad.
struct AdsNetworkInfo {
    int Id = 0;
    int TypeId = 0;
    std::string NetworkName;
    std::string TypeName;
    double Weight = 0;
};

enum class ContentType { Unknown, Image, Gif, Video };

struct ContentEntry {
    std::string Name;
    ContentType Type = ContentType::Unknown;
    std::string FilePath;     ///< On the content server.
    std::int64_t ValidTo = 0; ///< Seconds since 1970; 0 for no end.
    int Limit = 0;            ///< How often it may be shown.
    std::string Url;          ///< What it promotes.
    std::int64_t MetaTimestamp = 0;
    std::int64_t FileTimestamp = 0;
};

struct MetadataEntry {
    std::string Key;
    std::optional<std::string> Value;
};

struct Configuration {
    std::string ApplicationKey;
    std::int64_t ConfigurationTimestamp = 0;
    std::int64_t AdsNetworksTimestamp = 0;
    std::int64_t ContentTimestamp = 0;
    std::int64_t MetadataTimestamp = 0;
    std::vector<AdsNetworkInfo> AdsNetworks;
    std::optional<std::vector<ContentEntry>> Content;   ///< None when the document lists none.
    std::optional<std::vector<MetadataEntry>> Metadata; ///< None unless the whole document was accepted.
};

} // namespace mossel::Config
