#pragma once

#include "engine/http/Http.h"
#include "sdk/core/json/Json.h"

namespace Halvern::Web {

/// What a WebRequest carries, and how.
struct IWebRequestPayload {
    std::string Payload;
    std::string ContentType;
    std::string DefaultMethod;
    bool AttachToUri = false;
    NullableText BinaryData;
};

struct UrlEncodedPayload : IWebRequestPayload {
    explicit UrlEncodedPayload(std::string query = {})
        : IWebRequestPayload{std::move(query), "application/x-www-form-urlencoded", "GET", true} {}

    /// The values are escaped, the keys are not.
    static UrlEncodedPayload CreateFromDictionary(const OrderedMap<std::string, std::string>& parameters) {
        std::string query;
        for (const auto& [key, value] : parameters)
            query += (query.empty() ? "?" : "&") + key + "=" + engine::Http::EscapeData(value);
        return UrlEncodedPayload(query);
    }
};

struct JsonPayload : IWebRequestPayload {
    static JsonPayload CreatePostFromObject(const auto& object) {
        const std::string json = Json::SerializeToString(object);
        return {{json, "application/json", "POST", false, json}};
    }
};

/// The same for the engine's own client: gives the request the object as its body.
engine::HttpRequest JsonHttpContent(engine::HttpRequest request, const auto& object) {
    request.headers["Content-Type"] = "application/json; charset=utf-8";
    request.body = Json::SerializeToString(object);
    return request;
}

} // namespace Halvern::Web
