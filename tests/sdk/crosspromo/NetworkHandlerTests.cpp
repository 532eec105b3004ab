/*
 * Checks how NetworkHandler retries, rests while offline and reports its results, mainly by noting
 * when each request reaches a scripted route. A test sets up the route, starts a request and steps
 * the program until the reply is done; switching the device's online flag in between plays a lost
 * connection. The last test uses the store of undelivered pings directly, without any network.
 */
#include "base/Clock.h"
#include "sdk/crosspromo/NetworkHandler.h"
#include "tests/sdk/crosspromo/CrossPromoTest.h"

namespace Halvern::CrossPromo {
namespace {

/// A route that answers with the given statuses in turn, the last one for ever, and notes when each request came.
struct Scripted {
    explicit Scripted(std::string address, std::vector<int> statuses) : state(std::make_shared<State>()) {
        state->statuses = std::move(statuses);
        // The route holds its own share of the state, so a request that comes after this object is
        // gone still finds valid lists.
        LoopbackServer::Route(std::move(address), [state = state](const ServerRequest& request) {
            const std::lock_guard lock(state->mutex);
            state->times.push_back(base::Clock::RealTime());
            state->requests.push_back(request);
            // The time is noted first, so the count is at least 1. With {503, 200} the first
            // request gets index 0, and the second and all later ones get index 1. The list must
            // not be empty, or the subtraction would wrap around.
            const std::size_t at = std::min(state->times.size(), state->statuses.size()) - 1;
            return ServerResponse{.body = "body", .status = state->statuses[at]};
        });
    }
    // Returns a copy made under the lock, so the caller can read it while further requests arrive.
    std::vector<double> Times() const {
        const std::lock_guard lock(state->mutex);
        return state->times;
    }
    ServerRequest Request(std::size_t index) const {
        const std::lock_guard lock(state->mutex);
        return state->requests.at(index);
    }

    struct State {
        std::mutex mutex;
        std::vector<int> statuses;
        std::vector<double> times;
        std::vector<ServerRequest> requests;
    };
    std::shared_ptr<State> state;
};

void ExpectTimes(const std::vector<double>& times, const std::vector<double>& expected) {
    // Stops before the loop would index past the shorter list. Times are compared relative to the
    // first request, so the moment the test began does not matter.
    ASSERT_EQ(times.size(), expected.size());
    for (std::size_t i = 0; i < times.size(); ++i)
        EXPECT_NEAR(times[i] - times[0], expected[i], 0.1) << "request " << i;
}

TEST_F(CrossPromoTest, AServerFailureIsRetriedWithGrowingWaits) {
    Start();
    const Scripted server("promo.test/api/t", {503, 503, 503, 200});
    const auto handler = std::make_shared<NetworkHandler>();
    // The address keeps its host and query, but its path gives way to the separate path argument,
    // as the checks on the request below show.
    const auto reply = handler->SendJsonPostAsync("https://promo.test/dropped/path?k=1", "/api/t", "{}", "[T]");
    ASSERT_TRUE(program.StepUntil([&] { return reply.IsDone(); }));
    EXPECT_EQ(reply.Result(), "body");
    EXPECT_EQ(program.TakeErrors("eligible for retry attempts"), 3);
    // The waits double from 0.5 to 1 to 2 seconds, which puts the four requests at 0, 0.5, 1.5 and
    // 3.5.
    ExpectTimes(server.Times(), {0, 0.5, 1.5, 3.5});
    const ServerRequest request = server.Request(0);
    EXPECT_EQ(request.path, "/api/t");
    EXPECT_EQ(*request.query.Find("k"), "1");
    EXPECT_EQ(*request.headers.Find("content-type"), "application/json; charset=utf-8");
    EXPECT_EQ(request.body, "{}");
}

TEST_F(CrossPromoTest, WithoutConnectionAQueryRestsBetweenWindowsAndAnyAnswerEndsTheOfflineState) {
    Start();
    const Scripted server("promo.test/api/t", {404});
    platform::Device::Current().isOnline = false;
    const auto handler = std::make_shared<NetworkHandler>();
    const auto reply = handler->SendJsonPostAsync("https://promo.test", "/api/t", "{}", "[T]");
    program.StepSeconds(20);
    EXPECT_TRUE(NetworkHandler::Offline());
    platform::Device::Current().isOnline = true;
    // Twenty seconds have been stepped since the query began, so this recovers its starting time.
    const double start = base::Clock::RealTime() - 20;
    ASSERT_TRUE(program.StepUntil([&] { return reply.IsDone(); }, 60));
    // A 404 is an answer, so it ends the offline state, but it is no success: the query gives up
    // without a retry and without a body.
    EXPECT_EQ(reply.Result(), std::nullopt);
    EXPECT_EQ(program.TakeErrors("No retry attempts will be made"), 1);
    EXPECT_FALSE(NetworkHandler::Offline());
    ASSERT_EQ(server.Times().size(), 1);
    // Six waits that double from 0.5 to 16 seconds add up to 31.5, and 30 of rest make 61.5. The
    // connection returned at 20 seconds, yet nothing is sent before the new window.
    EXPECT_NEAR(server.Times()[0] - start, 61.5, 0.2) << "six attempts, 30 seconds of rest, then a new window";

    platform::Device::Current().isOnline = false;
    // With the last argument true the query gives up soon after failing offline, where the one
    // above waited through a whole window.
    const auto early = handler->SendJsonPostAsync("https://promo.test", "/api/t", "{}", "[T]", true);
    ASSERT_TRUE(program.StepUntil([&] { return early.IsDone(); }, 1));
    EXPECT_EQ(early.Result(), std::nullopt);
    EXPECT_TRUE(NetworkHandler::Offline());
}

TEST_F(CrossPromoTest, APingCountsAsDeliveredBelow400AndAtExactly500) {
    Start();
    // The last row shows a retry: 502 is tried again and 204 settles it, hence two requests. A 404
    // fails at once, and a 500 counts as delivered without a second attempt.
    const struct {
        std::vector<int> statuses;
        bool delivered;
        std::size_t requests;
    } cases[] = {{{200}, true, 1}, {{302}, true, 1}, {{404}, false, 1}, {{500}, true, 1}, {{502, 204}, true, 2}};
    for (const auto& c : cases) {
        // Each round sets up the address again with lists of its own, so the count of requests
        // starts at zero.
        const Scripted server("promo.test/ping", c.statuses);
        const auto ping = std::make_shared<NetworkHandler>()->SendGetAsync("https://promo.test/ping", "[T]");
        ASSERT_TRUE(program.StepUntil([&] { return ping.IsDone(); }, 5));
        EXPECT_EQ(ping.Result(), c.delivered) << c.statuses.front();
        EXPECT_EQ(server.Times().size(), c.requests) << c.statuses.front();
    }
}

TEST_F(CrossPromoTest, APingThatWaitedForTheNetworkIsReportedOnce) {
    Start();
    const Scripted server("promo.test/ping", {200});
    platform::Device::Current().isOnline = false;
    const auto handler = std::make_shared<NetworkHandler>();
    const auto ping = handler->SendGetAsync("https://promo.test/ping?id=1", "[T]");
    program.StepSeconds(1);
    EXPECT_EQ(handler->StoredPings().Count(), 1) << "two failed attempts store it once";
    platform::Device::Current().isOnline = true;
    ASSERT_TRUE(program.StepUntil([&] { return ping.IsDone(); }, 5));
    EXPECT_TRUE(ping.Result());
    // The extra seconds would reveal a second delivery from the store. The ping must have left it
    // once the waiting request got through.
    program.StepSeconds(5);
    EXPECT_EQ(server.Times().size(), 1);
    EXPECT_EQ(handler->StoredPings().Count(), 0);
}

TEST_F(CrossPromoTest, StoredPingsAreCappedAndComeBackNewestFirst) {
    CachedRequests stored;
    for (int i = 0; i < 16; ++i)
        stored.AddRequest(std::to_string(i));
    EXPECT_EQ(stored.Count(), 15);
    // Sixteen pings were offered and fifteen fit. The newest one held is "14", so a full store
    // turns the new ping away and drops no old one.
    EXPECT_EQ(stored.ConsumeRequest(), "14");
    stored.RemoveRequest("3");
    EXPECT_EQ(stored.Count(), 13);
}

} // namespace
} // namespace Halvern::CrossPromo
