/*
 * Answers the cross-promotion addresses from files in the resources. The routes share one
 * PromotionServer, which holds the settings read at its creation and the record that requests are
 * written to. A queue query is parsed, recorded, matched to a reply file by its name, and stripped
 * of what cannot be shown before it goes out. Creatives and the banner template go past that
 * object, straight from path to file. An empty path means "not there" throughout and ends as a
 * 404.
 */
#include "standins/server/PromotionServer.h"

#include "base/Files.h"
#include "base/text/Text.h"
#include "engine/scene/Resources.h"
#include "standins/device/DeviceRecord.h"
#include "standins/device/DeviceSettings.h"
#include "standins/server/LoopbackServer.h"

#include <fmt/format.h>

namespace standins {
namespace {

using base::Json;

constexpr char Host[] = "promo.test";
constexpr char StoreHost[] = "play.google.com";
// Put before the click's `app` value to make the `id` of the store page.
constexpr char AppPrefix[] = "com.halvernplay.";

struct Settings {
    static void Describe(base::TypeBuilder<Settings>& type) {
        type.Field("status", &Settings::status).Field("noInterstitials", &Settings::noInterstitials);
    }

    // Zero forces nothing; another value becomes the status of both queue routes, while tracking
    // and creatives answer as usual.
    int status = 0;
    bool noInterstitials = false; ///< The replies promote no interstitials.
};

/// Only plain names reach the file system, so an address can name nothing outside the served folders.
bool IsPlainName(std::string_view name) {
    // No slash is allowed, and the ban on a leading dot refuses "." and "..", while "a.b-1.png"
    // passes. The cast below matters because std::isalnum is undefined for negative values.
    return !name.empty() && name.size() <= 64 && name.front() != '.' && std::ranges::all_of(name, [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.';
    });
}

// Doubles as the list of kinds that may be served, since CreativePath refuses a file whose type
// comes back empty. Endings are compared with their case: "a.png" has a type, "a.PNG" has none.
std::string ContentType(std::string_view file) {
    constexpr std::pair<const char*, const char*> Types[] = {{".html", "text/html"}, {".png", "image/png"},
                                                             {".gif", "image/gif"},  {".mp4", "video/mp4"},
                                                             {".jpg", "image/jpeg"}, {".jpeg", "image/jpeg"}};
    for (const auto& [ending, type] : Types) {
        if (file.ends_with(ending))
            return type;
    }
    return {};
}

// Both the creatives route and DropMissingCreatives decide by this function, so an asset that
// stays in a reply is one the route can find.
std::string CreativePath(std::string_view file) {
    return IsPlainName(file) && !ContentType(file).empty()
               ? engine::Resources::Find(fmt::format("crosspromo/creatives/{}", file))
               : std::string();
}

ServerResponse Serve(const std::string& path) {
    if (path.empty())
        return {.body = "No such creative", .contentType = "text/plain", .status = 404};
    return {.body = base::ReadFile(path), .contentType = ContentType(path)};
}

ServerResponse JsonReply(const Json& body, int status = 200) {
    return {.body = body.Dump(), .contentType = "application/json", .status = status};
}

ServerResponse Failure(int status, std::string_view reason) {
    return JsonReply(Json::Object{{"error", reason}}, status);
}

// Gives nothing for a name that is not plain as well as for a file that is not there. An empty
// name is not plain, so a query without a `queueName` ends as "No such queue".
std::optional<Json> ReadReply(std::string_view name) {
    if (!IsPlainName(name))
        return std::nullopt;
    const std::string path = engine::Resources::Find(fmt::format("crosspromo/replies/{}.json", name));
    if (path.empty())
        return std::nullopt;
    return Json::Parse(base::ReadFile(path));
}

/// The file name at the end of a creative's address.
std::string FileOf(const std::string& url) {
    // "x/creatives/a.png" gives "a.png". Without a slash rfind returns npos, and npos + 1 wraps to
    // 0, so the whole text is the name. A query stays attached, and its '?' then fails
    // IsPlainName.
    return url.substr(url.rfind('/') + 1);
}

/// Leaves out the assets whose file is not there, and then the apps with no asset left.
void DropMissingCreatives(Json& reply) {
    // Each level is checked to be an array before it is opened, so a reply of another shape passes
    // through unchanged.
    if (!reply["queues"].IsArray())
        return;
    for (Json& queue : reply.AsObject()["queues"].AsArray()) {
        if (!queue["queue"].IsArray())
            continue;
        Json::Array& items = queue.AsObject()["queue"].AsArray();
        for (Json& item : items) {
            if (!item["assets"].IsArray())
                continue;
            // An asset without a text `url` goes too, as there is no file to look for.
            std::erase_if(item.AsObject()["assets"].AsArray(), [](const Json& asset) {
                return !asset["url"].IsText() || CreativePath(FileOf(asset["url"].AsText())).empty();
            });
        }
        // Has to run after the assets are thinned out, as only then is it known which lists became
        // empty. An app that has no `assets` array at all is kept.
        std::erase_if(items,
                      [](const Json& item) { return item["assets"].IsArray() && item["assets"].AsArray().empty(); });
    }
}

// Its handlers run on the server's threads and share one instance, so they are const and keep
// nothing between requests but the record.
class PromotionServer {
public:
    // A malformed request gets 400 and leaves no trace in the record; an unknown queue gets 404
    // after it was recorded.
    ServerResponse Queue(const ServerRequest& request) const {
        const std::optional<Json> query = ReadQuery(request);
        if (request.method != "POST" || !query)
            return Failure(400, "The body is not a queue query");
        const std::string name = (*query)["queueName"].IsText() ? (*query)["queueName"].AsText() : "";
        // Written before the forced failure below, so that a run with a failing server still shows
        // what was asked.
        record.Write(fmt::format("queue {} {}", name, request.body));
        if (settings.status)
            return Failure(settings.status, "Failing as the device's settings ask");
        std::optional<Json> reply = ReadReply(name);
        if (!reply)
            return Failure(404, "No such queue");
        // The server knows whom it answers.
        reply->Set("productId", (*query)["productId"].IsText() ? (*query)["productId"] : Json(""));
        // The reply carries the name that was asked for, whatever the file says.
        reply->Set("queueName", name);
        DropMissingCreatives(*reply);
        // Goes by the `adUnit` of each queue and not by the name asked for, so a reply with
        // several queues loses just the interstitial ones.
        if (settings.noInterstitials && (*reply)["queues"].IsArray())
            std::erase_if(reply->AsObject()["queues"].AsArray(),
                          [](const Json& queue) { return queue["adUnit"] == Json("interstitial"); });
        return JsonReply(*reply);
    }

    // The reply's name is fixed here, so the body need only be a JSON object. The file is sent as
    // it stands, without the changes that Queue makes.
    ServerResponse MoreGames(const ServerRequest& request) const {
        if (request.method != "POST" || !ReadQuery(request))
            return Failure(400, "The body is not a queue query");
        record.Write(fmt::format("moregames {}", request.body));
        if (settings.status)
            return Failure(settings.status, "Failing as the device's settings ask");
        return JsonReply(*ReadReply("moregames"));
    }

    ServerResponse Impression(const ServerRequest& request) const {
        record.Write("impression " + QueryText(request));
        return {.body = "OK", .contentType = "text/plain"};
    }

    /// Two hops, as a tracking link through an attribution service takes, to the store page of the app.
    ServerResponse Click(const ServerRequest& request) const {
        // With `app=farm` the client is sent to "/track/redirect?app=farm" and from there to a
        // store page whose `id` ends in ".farm".
        record.Write("click " + QueryText(request));
        return Redirect(fmt::format("https://{}/track/redirect?app={}", Host, AppOf(request)));
    }

    // Writes nothing to the record, so a click followed to its end leaves one "click" and one
    // "store" line.
    ServerResponse Redirected(const ServerRequest& request) const {
        return Redirect(fmt::format("https://{}/store/apps/details?id={}{}&referrer=crosspromo", StoreHost, AppPrefix,
                                    AppOf(request)));
    }

    /// Where a web view that follows the chain to its end arrives.
    ServerResponse StorePage(const ServerRequest& request) const {
        record.Write("store " + request.path + QueryText(request));
        return {.body = "<html><body>Test store page</body></html>", .contentType = "text/html"};
    }

    ServerResponse WebPage(const ServerRequest& request) const {
        record.Write("web " + request.path);
        return {.body = "<html><body>Test web page of a promoted app</body></html>", .contentType = "text/html"};
    }

private:
    // A body that cannot be parsed and one that is JSON but no object, such as "[1]", both give
    // nothing. Catching the error here lets the callers answer 400.
    static std::optional<Json> ReadQuery(const ServerRequest& request) {
        try {
            Json query = Json::Parse(request.body);
            if (query.IsObject())
                return query;
        } catch (const base::Error&) {
        }
        return std::nullopt;
    }

    // The value goes into a Location header unescaped, so a name with other characters, such as
    // "a&b", becomes "unknown". Plain names need no escaping in a query.
    static std::string AppOf(const ServerRequest& request) {
        const std::string* app = request.query.Find("app");
        return app && IsPlainName(*app) ? *app : "unknown";
    }

    // Joins the pairs for the record without escaping them: a=1 and b=2 give "?a=1&b=2", and no
    // pairs give an empty text.
    static std::string QueryText(const ServerRequest& request) {
        std::string text;
        for (const auto& [name, value] : request.query)
            text += fmt::format("{}{}={}", text.empty() ? "?" : "&", name, value);
        return text;
    }

    static ServerResponse Redirect(std::string location) {
        ServerResponse response{.body = "", .contentType = "text/plain", .status = 302};
        response.headers["Location"] = std::move(location);
        return response;
    }

    DeviceRecord record{"crosspromo"};
    // Read once, when the routes are installed; a later change of the settings does not reach this
    // server.
    const Settings settings = ReadSettings<Settings>("crosspromo");
};

} // namespace

// Each route's handler holds a share of the server, which keeps it alive after this function
// returns.
void InstallPromotionServer() {
    const auto server = std::make_shared<const PromotionServer>();
    const auto route = [server](std::string path,
                                ServerResponse (PromotionServer::*answer)(const ServerRequest&) const) {
        LoopbackServer::Route(std::move(path),
                              [server, answer](const ServerRequest& request) { return ((*server).*answer)(request); });
    };
    const std::string host = Host;
    route(host + "/api/runtime/queue", &PromotionServer::Queue);
    route(host + "/api/runtime/MoreGamesQueue", &PromotionServer::MoreGames);
    route(host + "/track/impression", &PromotionServer::Impression);
    route(host + "/track/click", &PromotionServer::Click);
    route(host + "/track/redirect", &PromotionServer::Redirected);
    route(host + "/apps/", &PromotionServer::WebPage);
    // Redirected points at this host, so the store page must be routed here too. Routes match by
    // their beginning, so "/store" covers "/store/apps/details".
    route(std::string(StoreHost) + "/store", &PromotionServer::StorePage);
    // The substr stays in range because the route matches only paths that begin with this folder.
    // A further slash in the rest fails IsPlainName and gives 404.
    LoopbackServer::Route(host + "/creatives/", [](const ServerRequest& request) {
        return Serve(CreativePath(std::string_view(request.path).substr(std::string_view("/creatives/").size())));
    });
    // The file is fixed and nothing of the request enters its path, so the checks of CreativePath
    // are not needed.
    LoopbackServer::Route(host + "/templates/banner-container.html", [](const ServerRequest&) {
        return Serve(engine::Resources::Find("crosspromo/templates/banner-container.html"));
    });
}

} // namespace standins
