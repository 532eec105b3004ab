/*
 * Runs the whole SDK against scripted replies for promo.test and keeps the requests for the test
 * to check. Item and Reply build the queue JSON, the setters put replies into the shared Server
 * block, Serve looks them up as requests come in, and the getters hand back copies of what was
 * recorded. The route handler and the test both reach that block, so both take its mutex. Replies
 * to the startup requests have to be set before Start.
 */
#pragma once

#include "base/Files.h"
#include "base/text/Text.h"
#include "engine/scene/Resources.h"
#include "platform/Device.h"
#include "sdk/core/Core.h"
#include "sdk/crosspromo/CrossPromoService.h"
#include "sdk/crosspromo/CrossPromoTypes.h"
#include "sdk/services/ServicesTypes.h"
#include "standins/StandIns.h"
#include "standins/server/LoopbackServer.h"
#include "tests/sdk/core/SdkProgram.h"

#include <mutex>

namespace Halvern::CrossPromo {

using standins::LoopbackServer, standins::ServerRequest, standins::ServerResponse;

/// One promoted app of a queue reply: a page and a video for the full-screen units, analytics and a store target.
inline std::string Item(const std::string& app, const std::string& extra = "") {
    // Doubled braces come out single, so the impression link carries a literal {CAMPAIGN_ID} for
    // the SDK to fill in. The extra text lands right behind the last asset, so a non-empty one has
    // to begin with a comma to keep the JSON valid.
    return fmt::format(R"({{"productName":"{0}","productId":"{0}","creativeId":"cr","creativeName":"spring",
        "assets":[{{"url":"https://promo.test/c/{0}.html","adUnitFormat":"htmlInterstitialFormat"}},
                  {{"url":"https://promo.test/c/{0}.mp4","adUnitFormat":"videoInterstitialFormat","assetId":"v1",
                    "originalName":"a.mp4"}},
                  {{"url":"https://promo.test/c/{0}.html","adUnitFormat":"htmlRewardedFormat"}},
                  {{"url":"https://promo.test/c/{0}.mp4","adUnitFormat":"videoRewardedFormat","assetId":"v1",
                    "originalName":"a.mp4"}}{1}],
        "clickTargets":{{"googlePlay":{{"bundleId":"{0}","utmSource":""}},"web":{{"url":"https://promo.test/web/{0}"}}}},
        "analytics":{{"onImpression":[{{"uri":"https://promo.test/t/i?c={{CAMPAIGN_ID}}"}}],
                     "onClick":[{{"uri":"https://promo.test/t/c?app={0}"}}]}}}})",
                       app, extra);
}

/// A reply that promotes the apps in the full-screen units.
inline std::string Reply(const std::vector<std::string>& items, const std::string& productId = "com.pvl.supermarket") {
    // One queue text goes into both units, so they promote the same apps in the same order; no
    // items give an empty array.
    const std::string queue = fmt::format("[{}]", fmt::join(items, ","));
    return fmt::format(R"({{"productId":"{}","waterfallId":"w1","queues":[
        {{"adUnit":"interstitial","queue":{}}},{{"adUnit":"rewarded","queue":{},
          "selectorData":{{"payerPattern":"cc","timeoutMs":5}}}}]}})",
                       productId, queue, queue);
}

/// The whole SDK on the loopback server, whose promotion routes answer what the test sets and record what they got.
struct CrossPromoTest : testing::Test {
    struct Server {
        std::mutex mutex;
        std::map<std::string, ServerResponse> replies;  ///< By queue name; 204 for the others.
        std::vector<std::string> queries;               ///< The bodies, in order.
        std::vector<std::string> gets;                  ///< Path and query of each tracking or creative request.
        std::map<std::string, ServerResponse> tracking; ///< By path; 200 for the others.
        ServerResponse moreGames{.status = 204};        ///< The more-games reply.
        std::vector<std::string> moreGamesQueries;      ///< Its bodies.
    };

    // The body runs after the member initialisers, so config already holds the bytes loaded by the
    // last of them.
    CrossPromoTest() { program.Ship(config); }

    void Start(double seconds = 1) {
        AfterFirstSceneLoad();
        program.StepSeconds(seconds);
    }
    void OnDevice(const char* file, std::string_view text) {
        base::ReplaceFile(program.DataFolder() + "/device/" + file, text);
    }
    // The reply stays in force for each later request of that queue until another call replaces
    // it.
    void Answer(const std::string& queue, ServerResponse response) {
        const std::lock_guard lock(server->mutex);
        server->replies[queue] = std::move(response);
    }
    // The path goes without its query. Serve answers paths under /c/, /creatives/ and its two API
    // routes before it looks here, so a reply set for one of those has no effect.
    void Track(const std::string& path, ServerResponse response) {
        const std::lock_guard lock(server->mutex);
        server->tracking[path] = std::move(response);
    }
    std::vector<std::string> Queries() {
        const std::lock_guard lock(server->mutex);
        return server->queries;
    }
    /// The queue names asked for. Requests travel side by side, so the server may see them in any order.
    std::vector<std::string> QueueNames() {
        std::vector<std::string> names;
        // Queries returns a copy and has let go of the lock by now, so the parsing does not hold
        // up the server.
        for (const std::string& body : Queries())
            names.push_back(base::Json::Parse(body).Find("queueName")->AsText());
        return names;
    }
    // Matches the start of path and query together: "/t/i" finds "/t/i?c=w1", and the empty
    // default finds everything recorded.
    std::vector<std::string> Gets(std::string_view prefix = "") {
        const std::lock_guard lock(server->mutex);
        std::vector<std::string> found;
        for (const std::string& get : server->gets) {
            if (get.starts_with(prefix))
                found.push_back(get);
        }
        return found;
    }
    void AnswerMoreGames(ServerResponse response) {
        const std::lock_guard lock(server->mutex);
        server->moreGames = std::move(response);
    }
    std::vector<std::string> MoreGamesQueries() {
        const std::lock_guard lock(server->mutex);
        return server->moreGamesQueries;
    }
    static Ref<CrossPromoService> Service() { return Core::GetService<CrossPromoService>(); }

    /// The files of assets/crosspromo/creatives, as the promotion server serves them.
    static ServerResponse ServeCreative(const std::string& name) {
        const std::string file = engine::Resources::Find("crosspromo/creatives/" + name);
        if (file.empty())
            return {.status = 404};
        return {base::ReadFile(file), name.ends_with(".html") ? "text/html" : "image/png"};
    }

    static ServerResponse Serve(const std::shared_ptr<Server>& server, const ServerRequest& request) {
        if (request.path.starts_with("/creatives/")) {
            {
                // Locks just for the record, so the file below is read without holding up other
                // requests.
                const std::lock_guard lock(server->mutex);
                server->gets.push_back(request.target);
            }
            return ServeCreative(request.path.substr(std::string_view("/creatives/").size()));
        }
        const std::lock_guard lock(server->mutex);
        const std::string address = request.target;
        if (request.path == "/api/runtime/queue") {
            server->queries.push_back(request.body);
            const std::string queue = base::Json::Parse(request.body).Find("queueName")->AsText();
            const auto found = server->replies.find(queue);
            return found == server->replies.end() ? ServerResponse{.status = 204} : found->second;
        }
        if (request.path == "/api/runtime/MoreGamesQueue") {
            server->moreGamesQueries.push_back(request.body);
            return server->moreGames;
        }
        // Whatever is left counts as a tracking or creative request and is recorded, even when no
        // reply was set for it.
        server->gets.push_back(address);
        // Made-up creatives: /c/a.mp4 answers with the text "creative /c/a.mp4" typed as
        // video/mp4.
        if (request.path.starts_with("/c/"))
            return {"creative " + request.path, request.path.ends_with(".mp4") ? "video/mp4" : "text/html"};
        const auto found = server->tracking.find(request.path);
        return found == server->tracking.end() ? ServerResponse{"", "text/plain"} : found->second;
    }

    // Has to stand before program, whose initialiser copies this pointer; members are built in the
    // order of their declaration. The route keeps its own share, so it needs nothing from the
    // fixture itself.
    std::shared_ptr<Server> server = std::make_shared<Server>();
    test::SdkProgram program{[server = server](auto&) {
        standins::InstallStandIns();
        RegisterServicesTypes();
        RegisterCrossPromoTypes();
        LoopbackServer::Route("promo.test/", [server](const ServerRequest& request) { return Serve(server, request); });
    }};
    std::string config = engine::Resources::LoadBytes("Core/config.json");
};

} // namespace Halvern::CrossPromo
