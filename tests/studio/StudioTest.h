/*
 * Starts the framework under test inside a real program whose web requests go to a loopback
 * server. A test describes its configuration as a Document, built with Network and Meta, and
 * Initialize serves the text, starts the framework and steps the program until the outcome
 * arrives. The server is installed at every boot, ahead of the test's own boot function.
 */
#pragma once

#include "platform/Device.h"
#include "standins/server/LoopbackServer.h"
#include "studio/Mossel.h"
#include "tests/support/Program.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace mossel {

/// A configuration document, by the insides of its arrays.
struct Document {
    // Objects separated by commas, without the outer brackets. They go into the text unescaped,
    // and an empty string gives an empty array.
    std::string networks, content, meta;
    std::string timestamp = "1";

    std::string Text() const {
        return fmt::format(
            R"({{"app_id":"app","config_ts":"{}","adn_ts":"1","cdn_ts":"1","meta_ts":"1","networks":[{}],"content":[{}],"meta":[{}]}})",
            timestamp, networks, content, meta);
    }
};

inline std::string Network(int id, std::string_view name, std::string_view weight,
                           std::string_view type = "interstitial") {
    return fmt::format(R"({{"network_id":"{}","type_id":"{}","network_iid":"{}","type_iid":"{}","weight":"{}"}})", id,
                       type == "video" ? 2 : 1, name, type, weight);
}

// Two pairs a=1 and b=2 give {"key":"a","value":"1"},{"key":"b","value":"2"}: the comma comes
// before each entry but the first.
inline std::string Meta(std::initializer_list<std::pair<std::string_view, std::string_view>> entries) {
    std::string text;
    for (const auto& [key, value] : entries)
        text += fmt::format(R"({}{{"key":"{}","value":"{}"}})", text.empty() ? "" : ",", key, value);
    return text;
}

struct StudioTest : testing::Test {
    explicit StudioTest(std::function<void()> boot = [] {})
        : program([boot] {
              standins::LoopbackServer::Install();
              boot();
          }) {}

    static void Serve(const std::string& path, std::string body) {
        standins::LoopbackServer::Route("content.mossel.test/" + path,
                                        [body](auto&) { return standins::ServerResponse{body}; });
    }

    /// Starts the framework and gives the outcome, which must be told once and not within the call.
    bool Initialize() {
        // Shared with the handler, which stays registered after this call returns and may be
        // called by a later start.
        const auto outcomes = std::make_shared<std::vector<bool>>();
        Mossel::OnInitializationCompleted() += [outcomes](bool success) { outcomes->push_back(success); };
        Mossel::Initialize("key", false);
        // A second call while the first is under way must not lead to a second outcome. The three
        // steps after the wait give such an outcome time to show.
        Mossel::Initialize("key", false);
        EXPECT_THAT(*outcomes, testing::IsEmpty());
        EXPECT_TRUE(program.StepUntil([&] { return !outcomes->empty(); }));
        program.Step(3);
        EXPECT_THAT(*outcomes, testing::SizeIs(1));
        return outcomes->at(0);
    }
    bool Initialize(const Document& document) {
        // The folder in this path is the key that Initialize passes to the framework, so the two
        // must change together.
        Serve("key/config.json", document.Text());
        return Initialize();
    }

    test::Program program;
};

} // namespace mossel
