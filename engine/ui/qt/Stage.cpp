#include "engine/ui/qt/Stage.h"

#include "engine/render/Typeface.h"
#include "engine/scene/Application.h"
#include "engine/scene/Resources.h"
#include "engine/ui/UserInterface.h"
#include "engine/ui/qt/PictureProvider.h"
#include "engine/ui/qt/QmlStrings.h"

#include <QAnimationDriver>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QThreadPool>
#include <QVariantAnimation>
#include <clocale>
#include <latch>
#include <private/qquickwindow_p.h>

#if defined(__SANITIZE_THREAD__)
extern "C" void __tsan_ignore_thread_begin();
extern "C" void __tsan_ignore_thread_end();
#endif

namespace engine {

namespace {

Stage* instance = nullptr;

void LogToolkitMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) {
        const bool noDisplay = message.contains("platform plugin");
        base::PrintLine(stderr, noDisplay ? "Cannot open a window: there is no display." : message.toStdString());
        std::_Exit(EXIT_FAILURE);
    }
    // What it says while it starts is about the machine, and is summed up above when it matters.
    if (instance)
        base::WriteLog({type == QtDebugMsg ? base::LogKind::Info : base::LogKind::Warning, message.toStdString()});
}

/// ThreadSanitizer sees only code built with it. Qt converts and scales large images in slices on the threads of its
/// global pool, and hands the slices over with locks that it cannot see, so every slice would look like a race. Only
/// Qt's own code runs on those threads: give the pool all the threads it may have, for good, and let the checker skip
/// what they touch. Races between our own threads are still found.
void HideToolkitWorkersFromThreadChecker() {
#if defined(__SANITIZE_THREAD__)
    QThreadPool& pool = *QThreadPool::globalInstance();
    pool.setExpiryTimeout(-1);
    const int count = pool.maxThreadCount();
    // Each task holds its thread until all have started, so that every thread of the pool runs one.
    const auto started = std::make_shared<std::latch>(count + 1);
    for (int i = 0; i < count; ++i) {
        pool.start([started] {
            started->arrive_and_wait();
            // Ends with the thread, as the checker requires.
            thread_local const struct Ignored {
                Ignored() { __tsan_ignore_thread_begin(); }
                ~Ignored() { __tsan_ignore_thread_end(); }
            } ignored;
        });
    }
    started->arrive_and_wait();
#endif
}

QGuiApplication* StartToolkit(Stage::Mode mode) {
    HideToolkitWorkersFromThreadChecker();
    qInstallMessageHandler(LogToolkitMessage);
    qputenv("QSG_RENDER_LOOP", "basic");
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qunsetenv("QT_SCALE_FACTOR");
    QHashSeed::setDeterministicGlobalSeed();
    if (mode == Stage::Mode::Headless) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    } else {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    }

    static int count = 1;
    static char name[] = "supermarket";
    static char* arguments[] = {name, nullptr};
    auto* application = new QGuiApplication(count, arguments);
    // The toolkit has just taken over the device's locale, which must not reach numbers in files.
    std::setlocale(LC_NUMERIC, "C");
    QGuiApplication::setQuitOnLastWindowClosed(false);
    InstallTypefaces();
    const QString family = QString::fromUtf8(TextFamily.data());
    QGuiApplication::setFont(QFont(family));
    QFont::insertSubstitutions(family, {QString::fromUtf8(ArabicFamily.data()), "Noto Sans", "Noto Color Emoji"});
    return application;
}

} // namespace

/// Puts the toolkit's animations and QML timers on our clock.
class Stage::AnimationClock : public QAnimationDriver {
public:
    AnimationClock() {
        install();
        // With no animation running, timers would fall back to the wall clock.
        endless.setStartValue(0);
        endless.setEndValue(1);
        endless.setLoopCount(-1);
        endless.start();
    }

    void Advance(double seconds) {
        milliseconds += seconds * 1000;
        advance();
    }
    qint64 elapsed() const override { return qint64(milliseconds); }

private:
    QVariantAnimation endless;
    double milliseconds = 0;
};

Stage& Stage::Get(Mode mode) {
    if (!instance)
        instance = new Stage(mode);
    return *instance;
}

bool Stage::IsOpen() {
    return instance != nullptr;
}

Stage::Stage(Mode mode)
    : application(StartToolkit(mode)), animationClock(new AnimationClock), qml(new QQmlEngine),
      window(new QQuickWindow), strings(new QmlStrings), pictures(new PictureProvider) {
    qmlRegisterSingletonInstance("Engine", 1, 0, "Strings", strings);
    // Every layout inherits the reading direction of the language from here, so that a right-to-left language turns
    // anchors, rows, grids and lists around on every screen alike. A layout that must keep its sides sets its own.
    QQmlComponent root(qml);
    root.setData("import QtQuick\nimport Engine\n"
                 "Item { LayoutMirroring.enabled: Strings.rightToLeft; LayoutMirroring.childrenInherit: true }",
                 QUrl());
    canvas = qobject_cast<QQuickItem*>(root.create());
    canvas->setParent(window);
    canvas->setParentItem(window->contentItem());
    canvas->setTransformOrigin(QQuickItem::TopLeft);
    qml->addImageProvider("picture", pictures);
    qml->setOutputWarningsToStandardError(false);
    QObject::connect(qml, &QQmlEngine::warnings, [](const QList<QQmlError>& warnings) {
        for (const QQmlError& warning : warnings)
            base::LogError(warning.toString().toStdString());
    });
}

QQuickItem& Stage::Canvas() {
    FitToScreen();
    return *canvas;
}

void Stage::FitToScreen() {
    const QSizeF screen(Application::ScreenWidth(), Application::ScreenHeight());
    const double scale = UserInterface::Scale();
    canvas->setScale(scale);
    canvas->setSize(screen / scale);
}

QQmlComponent& Stage::Compile(const std::string& path) {
    const std::string file = Resources::Locate(fmt::format("ui/{}.qml", path));
    QQmlComponent*& layout = layouts[file];
    if (!layout) {
        const QFileInfo controls(QString::fromStdString(Resources::Locate("ui/Controls/qmldir")));
        qml->addImportPath(QFileInfo(controls.absolutePath()).absolutePath());
        const QString absolute = QFileInfo(QString::fromStdString(file)).absoluteFilePath();
        layout = new QQmlComponent(qml, QUrl::fromLocalFile(absolute), qml);
    }
    return *layout;
}

QQuickItem* Stage::Create(const std::string& path, QQuickItem& parent) {
    QQmlComponent& layout = Compile(path);
    std::unique_ptr<QObject> object(layout.isReady() ? layout.beginCreate(qml->rootContext()) : nullptr);
    auto* item = qobject_cast<QQuickItem*>(object.get());
    if (item)
        item->setParentItem(&parent);
    if (object)
        layout.completeCreate();
    if (layout.isError())
        throw AssetError(layout.errorString().simplified().toStdString());
    if (!item)
        throw AssetError(fmt::format("ui/{}.qml: its root is not an item", path));
    object.release()->setParent(&parent);
    return item;
}

void Stage::Advance(double seconds) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    animationClock->Advance(seconds);
    Settle();
}

void Stage::Settle() {
    FitToScreen();
    if (auto* inner = QQuickWindowPrivate::get(window); !inner->itemsToPolish.isEmpty())
        inner->polishItems();
}

bool Stage::HidesWorld() const {
    return std::ranges::any_of(canvas->childItems(), [](const QQuickItem* item) {
        return item->isVisible() && item->opacity() == 1 && item->property("hidesWorld").toBool();
    });
}

QPointF Stage::ToWindow(Vec2 point) {
    return {point.x, float(Application::ScreenHeight()) - point.y};
}

Vec2 Stage::ToScreen(QPointF point) {
    return {float(point.x()), float(Application::ScreenHeight() - point.y())};
}

} // namespace engine
