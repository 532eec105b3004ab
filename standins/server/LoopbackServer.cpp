/*
 * Serves the app's HTTP and HTTPS requests from handlers inside the process. Install points the
 * engine's Http at the one Server, whose listeners start when Address is first asked for. A
 * request then reaches Server::Answer on a listener's thread, is converted and matched in Routes
 * by host and path, and the answer is recorded and sent back. Routes guards its list with a mutex,
 * as routes may be added while requests are served.
 */
#include "standins/server/LoopbackServer.h"

#include "base/ProcessState.h"
#include "base/text/Text.h"
#include "platform/Device.h"
#include "standins/device/DeviceRecord.h"
#include "standins/device/DeviceSettings.h"
#include "standins/server/TestAuthority.h"

#include <fmt/format.h>
#include <future>
#include <httplib.h>
#include <ranges>

namespace standins {
namespace {

// A port handles up to four requests at a time, and the two ports run side by side, so a handler
// may be called from several threads at once.
constexpr int ThreadsPerPort = 4;

struct Settings {
    static void Describe(base::TypeBuilder<Settings>& type) {
        type.Field("latency", &Settings::latency).Field("status", &Settings::status);
    }

    double latency = 0;
    int status = 0;
};

class Routes {
public:
    void Add(std::string prefix, LoopbackServer::Handler handler) {
        std::lock_guard lock(mutex);
        list.emplace_back(std::move(prefix), std::move(handler));
    }

    LoopbackServer::Handler Find(const std::string& address) {
        std::lock_guard lock(mutex);
        // The newest route that matches wins, whatever the length of its prefix: if "a.test/" is
        // added after "a.test/x", it takes "a.test/x/1" too. The handler is returned as a copy, so
        // it runs outside the lock.
        for (const auto& [prefix, handler] : std::views::reverse(list)) {
            if (address.starts_with(prefix))
                return handler;
        }
        return [](const ServerRequest&) { return ServerResponse{.status = 404}; };
    }

private:
    std::mutex mutex;
    std::vector<std::pair<std::string, LoopbackServer::Handler>> list;
};

class Listener {
public:
    Listener(std::unique_ptr<httplib::Server> made, const httplib::Server::Handler& handler) : server(std::move(made)) {
        server->new_task_queue = [] { return new httplib::ThreadPool(ThreadsPerPort); };
        server->set_tcp_nodelay(true);
        server->Get(".*", handler).Post(".*", handler).Put(".*", handler).Delete(".*", handler);
        port = server->bind_to_any_port("127.0.0.1");
        if (port <= 0)
            return; // Requests then fail to connect, as without a network.
#if defined(__SANITIZE_THREAD__)
        const bool plain = !dynamic_cast<httplib::SSLServer*>(server.get());
        server->set_logger([this](const httplib::Request&, const httplib::Response&) {
            std::call_once(firstAnswer, [this] { answered.set_value(); });
        });
#endif
        thread = std::jthread([this] { server->listen_after_bind(); });
        // Stopping has no effect on a server that is not running yet.
        while (!server->is_running())
            std::this_thread::yield();
#if defined(__SANITIZE_THREAD__)
        // The library builds a table at the first request it reads, which its other threads then read past a check
        // that ThreadSanitizer, seeing only code built with it, cannot follow. One request that reaches no handler,
        // awaited here before any other, builds it in a way the checker can follow. The table serves both servers.
        if (plain) {
            httplib::Client(fmt::format("http://127.0.0.1:{}", port)).Options("/");
            answered.get_future().wait();
        }
#endif
    }
    ~Listener() {
        // Stopping lets listen_after_bind return. `thread` is the last member and so the first to
        // be destroyed, which joins it before `server` goes.
        server->stop();
    }

    int Port() const {
        // Without a bound port this gives 1, still a port number that a client can try.
        return std::max(port, 1);
    }

private:
    std::unique_ptr<httplib::Server> server;
    int port = 0;
    std::once_flag firstAnswer;
    std::promise<void> answered;
    std::jthread thread;
};

ServerRequest Convert(const httplib::Request& request) {
    ServerRequest converted{request.method, request.get_header_value("Host"), request.path, {}, {}, request.body,
                            request.target};
    // A parameter given twice keeps its last value: a=1&a=2 gives 2.
    for (const auto& [name, value] : request.params)
        converted.query[name] = value;
    // Names are lower-cased, so a handler finds "content-type" however the client wrote it.
    for (const auto& [name, value] : request.headers)
        converted.headers[base::ToLower(name)] = value;
    return converted;
}

class Server {
public:
    engine::LocalNetwork::Server Address() {
        // `plain` tells whether the servers are up, so later calls give the same ports and
        // certificate. The authority must exist before the secure server, whose setup uses it.
        if (!plain) {
            const auto answer = [this](const auto& request, auto& response) { Answer(request, response); };
            authority.emplace();
            plain.emplace(std::make_unique<httplib::Server>(), answer);
            secure.emplace(
                std::make_unique<httplib::SSLServer>([this](SSL_CTX& context) { return authority->Serve(context); }),
                answer);
        }
        return {plain->Port(), secure->Port(), authority->Certificate()};
    }

    const Settings settings = ReadSettings<Settings>("network");
    Routes routes;

private:
    void Answer(const httplib::Request& received, httplib::Response& sent) {
        const ServerRequest request = Convert(received);
        // A status from the settings, say 503, answers each request, and no handler is run.
        const ServerResponse response = settings.status ? ServerResponse{.status = settings.status}
                                                        : routes.Find(request.host + request.path)(request);
        record.Write(fmt::format("{} {}{} {}", request.method, request.host, received.target, response.status));
        sent.status = response.status;
        sent.set_content(response.body, response.contentType);
        for (const auto& [name, value] : response.headers)
            sent.set_header(name, value);
    }

    DeviceRecord record{"server"};
    // Declared before the listeners, so it is destroyed after their threads are joined. The same
    // order protects `record`, `routes` and `settings`, which Answer uses on those threads.
    std::optional<TestAuthority> authority;
    std::optional<Listener> plain, secure;
};
base::ProcessState<Server> server;

} // namespace

void LoopbackServer::Install() {
    // The address and the online state are handed over as functions, the latency as a number read
    // once here.
    engine::Http::UseLocalNetwork({[] { return server->Address(); },
                                   [] { return platform::Device::Current().isOnline; }, server->settings.latency});
}

void LoopbackServer::Route(std::string hostAndPath, Handler handler) {
    server->routes.Add(std::move(hostAndPath), std::move(handler));
}

} // namespace standins
