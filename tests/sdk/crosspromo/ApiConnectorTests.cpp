/*
 * Checks how a route fills its placeholders and how a typed GET request turns a loopback server's
 * answer into an object. Sending only starts the work: the program has to be stepped until the
 * task is done before its result is read. The routes on the server are set up before the requests
 * that use them.
 */
#include "sdk/crosspromo/waterfall/api/ApiGetRequest.h"
#include "tests/sdk/crosspromo/CrossPromoTest.h"

namespace Halvern::CrossPromo::WaterfallSource::ApiConnector {
namespace {

struct Whitelist {
    static void Describe(base::TypeBuilder<Whitelist>& type) { type.Field("apps", &Whitelist::apps); }
    std::vector<std::string> apps;
};

TEST(CrossPromoRoute, PlaceholdersTakeTheirValuesByTheirWholeName) {
    EXPECT_EQ(Route("api/Whitelists/{productId}", {{"{productId}", "com.pvl.farm"}}).Build(),
              "api/Whitelists/com.pvl.farm");
    // A placeholder is replaced wherever it occurs: {a} fills two places and {b} one, giving
    // api/1/1-2.
    EXPECT_EQ(Route("api/{a}/{a}-{b}", {{"{a}", "1"}, {"{b}", "2"}}).ToString(), "api/1/1-2");
    EXPECT_THROW(Route("api/{missing}").Build(), base::ArgumentError);
}

TEST_F(CrossPromoTest, AnApiRequestReadsItsJsonAnswerOnce) {
    Start();
    LoopbackServer::Route("promo.test/api/Whitelists/", [](const ServerRequest& request) {
        // The list is returned only for the JSON accept header, so a filled result also proves
        // that the header was sent.
        return ServerResponse{*request.headers.Find("accept") == "application/json" ? R"({"apps":["a","b"]})" : "{}"};
    });
    const auto request = std::make_shared<JsonApiGetRequest<Whitelist>>("https://promo.test",
                                                                        Route("api/Whitelists/{id}", {{"{id}", "p"}}));
    EXPECT_THROW(request->SetTimeout(-1), base::ArgumentError);
    const Task<Whitelist> answer = request->SendAsync();
    ASSERT_TRUE(program.StepUntil([&] { return answer.IsDone(); }));
    EXPECT_EQ(answer.Result().apps, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(request->ResponseCode(), 200);

    int calls = 0;
    // Nothing is stepped between this call and the count, so the callback must run inside Send.
    request->ApiGetRequest::Send([&](ApiGetRequest&) { ++calls; });
    EXPECT_EQ(calls, 1) << "a finished request calls back at once";
    EXPECT_TRUE(program.HasLogged("Request has already been sent."));

    Track("/nothing", {.status = 404});
    const auto missing = std::make_shared<JsonApiGetRequest<Whitelist>>("https://promo.test", Route("nothing"));
    const Task<Whitelist> none = missing->SendAsync();
    ASSERT_TRUE(program.StepUntil([&] { return none.IsDone(); }));
    // A 404 still completes the task, with a default object; the failure shows only in the log.
    EXPECT_TRUE(none.Result().apps.empty());
    EXPECT_EQ(program.TakeErrors("received an error defined by connection protocol. Error: NotFound."), 1);
}

} // namespace
} // namespace Halvern::CrossPromo::WaterfallSource::ApiConnector
