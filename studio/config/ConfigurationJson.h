#pragma once

#include "base/types/TypeBuilder.h"

// The configuration as the server writes it. Every value is a text, numbers too.
namespace mossel::Config {

/// None when the member is absent, which is not the same as empty.
using Text = std::optional<std::string>;

struct NetworkJson {
    static void Describe(base::TypeBuilder<NetworkJson>& builder);

    Text network_id, type_id, network_iid, type_iid, weight;
};

struct ContentJson {
    static void Describe(base::TypeBuilder<ContentJson>& builder);

    Text name, type, file, validto, limit, url, metats, filets;
};

struct MetaJson {
    static void Describe(base::TypeBuilder<MetaJson>& builder);

    Text key, value;
};

struct ConfigurationJson {
    static void Describe(base::TypeBuilder<ConfigurationJson>& builder);

    Text app_id, config_ts, adn_ts, cdn_ts, meta_ts;
    std::vector<NetworkJson> networks;
    std::optional<std::vector<ContentJson>> content;
    std::vector<MetaJson> meta;
};

} // namespace mossel::Config
