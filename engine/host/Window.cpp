#include "engine/host/Window.h"

#include "base/Errors.h"
#include "engine/host/Engine.h"
#include "engine/host/WindowInput.h"
#include "engine/render/WorldRenderer.h"
#include "engine/scene/Application.h"
#include "engine/ui/qt/Stage.h"

#include <QAbstractNativeEventFilter>
#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QOpenGLContext>
#include <QQuickOpenGLUtils>
#include <QQuickWindow>
#include <chrono>
#include <csignal>
#include <malloc.h>
#include <thread>
#include <xcb/xcb.h>

namespace engine {

namespace {

constexpr int UnseenFrameRate = 30;

volatile std::sig_atomic_t endSignalled = 0;

QSurfaceFormat WantedFormat() {
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGLES);
    format.setVersion(3, 0);
    format.setDepthBufferSize(24);
    format.setStencilBufferSize(8);
    return format;
}

void RequireOpenGl() {
    // Listening keeps the remarks of the toolkit off the terminal, where the one line below says it all.
    const base::Tracked listener;
    base::LogWritten() += {&listener, [](const base::LogLine&) {}};
    QOpenGLContext probe;
    probe.setFormat(WantedFormat());
    if (!probe.create() || probe.format().majorVersion() < 3)
        throw base::Error("Cannot draw: OpenGL ES 3 is not available.");
}

void OpenOnDesktop(const std::string& address) {
    // Addresses also come from servers, and must not start a program or open a local file.
    const QUrl url(QString::fromStdString(address));
    if (!QStringList{"http", "https", "mailto"}.contains(url.scheme()) || !QDesktopServices::openUrl(url))
        base::LogWarning("Nothing here opens {}", address);
}

/// Sleeps so that frames come no faster than a given rate.
class Pacer {
public:
    void Wait(int rate) {
        if (rate <= 0)
            return;
        due = std::max(due + std::chrono::nanoseconds(1'000'000'000 / rate), std::chrono::steady_clock::now());
        std::this_thread::sleep_until(due);
    }

private:
    std::chrono::steady_clock::time_point due;
};

} // namespace

class Window::Surface : public QObject, public QAbstractNativeEventFilter {
public:
    explicit Surface(QQuickWindow& window) : window(window) {
        window.installEventFilter(this);
        QCoreApplication::instance()->installNativeEventFilter(this);
        connect(&window, &QQuickWindow::beforeRenderPassRecording, this, &Surface::DrawWorld);
        connect(&window, &QQuickWindow::sceneGraphInvalidated, this, [this] { renderer.reset(); });
    }

    ~Surface() override {
        QCoreApplication::instance()->removeNativeEventFilter(this);
        // Releasing the scene graph is the last moment at which the renderer's context is current.
        window.setPersistentSceneGraph(false);
        window.setPersistentGraphics(false);
        window.hide();
        window.releaseResources();
    }

    void BeginFrame() { input.FollowHeldPointer(); }

    void Draw() {
        window.update();
        QEvent request(QEvent::UpdateRequest);
        drawing = true;
        QCoreApplication::sendEvent(&window, &request);
        drawing = false;
    }

    QQuickWindow& window;

private:
    bool eventFilter(QObject*, QEvent* event) override {
        // One picture for each frame, however often the toolkit asks for one.
        if (event->type() == QEvent::UpdateRequest)
            return !drawing;
        if (event->type() == QEvent::Close) {
            Application::Quit();
            event->ignore();
            return true;
        }
        return input.Take(*event);
    }

    /// Another program may destroy the window without asking it to close first. The game then ends as if the window
    /// had been closed, with its save, rather than run on where nobody can see or stop it.
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) == XCB_DESTROY_NOTIFY &&
            reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window == window.winId())
            Application::Quit();
        return false;
    }

    void DrawWorld() {
        if (Stage::Get().HidesWorld())
            return;
        window.beginExternalCommands();
        base::CallAndLog([this] {
            if (!renderer)
                renderer.emplace();
            renderer->Draw(window.width(), window.height());
        });
        QQuickOpenGLUtils::resetOpenGLState();
        window.endExternalCommands();
    }

    WindowInput input{window};
    std::optional<WorldRenderer> renderer;
    bool drawing = false;
};

// Giving memory back after every frame makes a software rasteriser two to three times slower.
void Window::KeepFreedMemory() {
    mallopt(M_TRIM_THRESHOLD, 512 << 20);
    mallopt(M_TOP_PAD, 64 << 20);
}

Window::Window(const std::string& title, int width, int height) {
    KeepFreedMemory();
    for (const int signal : {SIGINT, SIGTERM})
        std::signal(signal, [](int) { endSignalled = 1; });

    QQuickWindow& window = Stage::Get(Stage::Mode::Window).Window();
    RequireOpenGl();
    window.setFormat(WantedFormat());
    window.setColor(Qt::black);
    window.setTitle(QString::fromStdString(title));
    window.resize(width, height);
    Application::SetScreenSize(width, height);
    Application::SetBatchMode(false);
    Application::UrlOpened() += &OpenOnDesktop;
    Application::Copied() +=
        [](const std::string& text) { QGuiApplication::clipboard()->setText(QString::fromStdString(text)); };
    surface = std::make_unique<Surface>(window);
}

Window::~Window() = default;

void Window::Run() {
    QQuickWindow& window = surface->window;
    window.show();
    for (Pacer pacer; !endSignalled && !Application::IsQuitting();) {
        QCoreApplication::processEvents();
        Application::SetScreenSize(window.width(), window.height());
        surface->BeginFrame();
        RunFrame();
        if (window.isExposed())
            surface->Draw();
        pacer.Wait(window.isExposed() ? Application::TargetFrameRate() : UnseenFrameRate);
    }
}

} // namespace engine
