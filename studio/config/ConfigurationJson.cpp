/*
 * Binds the members of the configuration's JSON to the fields of the same names, which lets
 * base::JsonReader fill a ConfigurationJson. The values stay texts here; ConfigurationParser turns
 * them into numbers.
 */
#include "studio/config/ConfigurationJson.h"

namespace mossel::Config {

void NetworkJson::Describe(base::TypeBuilder<NetworkJson>& builder) {
    builder.Field("network_id", &NetworkJson::network_id);
    builder.Field("type_id", &NetworkJson::type_id);
    builder.Field("network_iid", &NetworkJson::network_iid);
    builder.Field("type_iid", &NetworkJson::type_iid);
    builder.Field("weight", &NetworkJson::weight);
}

// The parser takes validto, limit, metats and filets as 0 when they are absent, whereas an absent
// number in a network makes the whole parse fail.
void ContentJson::Describe(base::TypeBuilder<ContentJson>& builder) {
    builder.Field("name", &ContentJson::name);
    builder.Field("type", &ContentJson::type);
    builder.Field("file", &ContentJson::file);
    builder.Field("validto", &ContentJson::validto);
    builder.Field("limit", &ContentJson::limit);
    builder.Field("url", &ContentJson::url);
    builder.Field("metats", &ContentJson::metats);
    builder.Field("filets", &ContentJson::filets);
}

void MetaJson::Describe(base::TypeBuilder<MetaJson>& builder) {
    builder.Field("key", &MetaJson::key);
    builder.Field("value", &MetaJson::value);
}

void ConfigurationJson::Describe(base::TypeBuilder<ConfigurationJson>& builder) {
    builder.Field("app_id", &ConfigurationJson::app_id);
    builder.Field("config_ts", &ConfigurationJson::config_ts);
    builder.Field("adn_ts", &ConfigurationJson::adn_ts);
    builder.Field("cdn_ts", &ConfigurationJson::cdn_ts);
    builder.Field("meta_ts", &ConfigurationJson::meta_ts);
    builder.Field("networks", &ConfigurationJson::networks);
    // The one optional list: the parser leaves Configuration::Content at none when it is absent,
    // and makes an empty list when it is present without entries.
    builder.Field("content", &ConfigurationJson::content);
    builder.Field("meta", &ConfigurationJson::meta);
}

} // namespace mossel::Config
