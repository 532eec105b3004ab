/*
 * Turns the texts of a ConfigurationJson into the typed Configuration. Number throws when a value
 * is missing or unreadable, and Attempt makes a log line and a false of that. Parse gives up on
 * such a failure in the timestamps or networks, but a content entry ignores it and is kept as far
 * as it was read.
 */
#include "studio/config/ConfigurationParser.h"

#include "base/text/Numbers.h"
#include "studio/Logger.h"

#include <fmt/format.h>

namespace mossel::Config::ConfigurationParser {
namespace {

template <class T>
T Number(const Text& text, std::optional<T> (*parse)(std::string_view)) {
    if (const std::optional<T> number = text ? parse(*text) : std::nullopt)
        return *number;
    throw base::FormatError(text ? fmt::format("\"{}\" is not such a number", *text) : "a number is missing");
}

/// False, and logged under that heading, when a number could not be read.
bool Attempt(std::string_view heading, const std::function<void()>& read) {
    try {
        read();
        return true;
    } catch (const base::FormatError& error) {
        Utils::Logger::Error(fmt::format("{}{}", heading, error.what()));
        return false;
    }
}

// The match is exact, so "Image" or an absent type gives Unknown.
ContentType ParseContentType(const Text& type) {
    using enum ContentType;
    return type == "image" ? Image : type == "gif" ? Gif : type == "video" ? Video : Unknown;
}

ContentEntry ParseContent(const ContentJson& json) {
    ContentEntry entry{.Name = json.name.value_or(""),
                       .Type = ParseContentType(json.type),
                       .FilePath = json.file.value_or(""),
                       .Url = json.url.value_or("")};
    // The first bad number ends the reading and leaves the later fields at 0. With limit "x",
    // ValidTo is kept, while Limit and both timestamps are 0. The result of Attempt is dropped, so
    // the entry stays in the list.
    Attempt("content parse error: ", [&] {
        entry.ValidTo = Number(json.validto.value_or("0"), base::ParseInt64);
        entry.Limit = Number(json.limit.value_or("0"), base::ParseInt);
        entry.MetaTimestamp = Number(json.metats.value_or("0"), base::ParseInt64);
        entry.FileTimestamp = Number(json.filets.value_or("0"), base::ParseInt64);
    });
    return entry;
}

} // namespace

bool Parse(const ConfigurationJson& json, Configuration& configuration) {
    // Replaces the whole object, so nothing from an earlier parse survives, even on failure.
    configuration = {json.app_id.value_or("")};
    const auto readTimestamps = [&] {
        configuration.ConfigurationTimestamp = Number(json.config_ts, base::ParseInt64);
        configuration.AdsNetworksTimestamp = Number(json.adn_ts, base::ParseInt64);
        configuration.ContentTimestamp = Number(json.cdn_ts, base::ParseInt64);
        configuration.MetadataTimestamp = Number(json.meta_ts, base::ParseInt64);
    };
    const auto readNetworks = [&] {
        // Sized beforehand, so a bad number in the second of three networks still leaves three
        // elements, the last one with default values.
        configuration.AdsNetworks.resize(json.networks.size());
        for (std::size_t index = 0; index < json.networks.size(); ++index) {
            const NetworkJson& network = json.networks[index];
            AdsNetworkInfo& info = configuration.AdsNetworks[index];
            info.Id = Number(network.network_id, base::ParseInt);
            info.TypeId = Number(network.type_id, base::ParseInt);
            info.Weight = Number(network.weight, base::ParseDouble);
            info.NetworkName = network.network_iid.value_or("");
            info.TypeName = network.type_iid.value_or("");
        }
    };
    // The networks are not tried once a timestamp has failed.
    if (!Attempt("timestamps parser error: ", readTimestamps) || !Attempt("ads network parser error: ", readNetworks))
        return false;

    if (json.content)
        std::ranges::transform(*json.content, std::back_inserter(configuration.Content.emplace()), ParseContent);
    // Reached only after the strict parts have succeeded; that is why Metadata has a value, if
    // only an empty list, just when Parse returns true.
    configuration.Metadata.emplace();
    for (const MetaJson& meta : json.meta)
        configuration.Metadata->push_back({meta.key.value_or(""), meta.value});
    return true;
}

} // namespace mossel::Config::ConfigurationParser
