#pragma once

#include <QPointF>
#include <map>
#include <memory>
#include <string>

#include "base/math/Vec2.h"

class QGuiApplication;
class QQmlComponent;
class QQmlEngine;
class QQuickItem;
class QQuickWindow;

namespace engine {

class PictureProvider;
class QmlStrings;

/// The toolkit: its application, window and compiled layouts. It holds nothing of the game's, and unlike everything
/// else it outlives ResetProcessState, because the toolkit cannot start twice and compiling layouts is slow.
class Stage {
public:
    enum class Mode { Window, Headless };

    /// Only the first call in a process chooses the mode.
    static Stage& Get(Mode mode = Mode::Headless);
    static bool IsOpen();

    QQuickWindow& Window() const { return *window; }
    /// The parent of every top layout: the whole screen, measured in layout units.
    QQuickItem& Canvas();
    QmlStrings& Strings() const { return *strings; }
    PictureProvider& Pictures() const { return *pictures; }

    /// From the resource "ui/<path>.qml". Throws AssetError.
    QQuickItem* Create(const std::string& path, QQuickItem& parent);

    /// Runs animations and timers for that long, then settles.
    void Advance(double seconds);
    /// Brings rows, columns and text sizes up to date.
    void Settle();

    /// A top layout that declares `hidesWorld` is fully shown, so drawing the world would be wasted.
    bool HidesWorld() const;

    /// Between screen points, which have y up, and the window's pixels, which have y down.
    static QPointF ToWindow(base::Vec2 point);
    static base::Vec2 ToScreen(QPointF point);

private:
    class AnimationClock;

    explicit Stage(Mode mode);
    QQmlComponent& Compile(const std::string& path);
    void FitToScreen();

    QGuiApplication* application = nullptr;
    AnimationClock* animationClock = nullptr;
    QQmlEngine* qml = nullptr;
    QQuickWindow* window = nullptr;
    QQuickItem* canvas = nullptr;
    QmlStrings* strings = nullptr;
    PictureProvider* pictures = nullptr;
    std::map<std::string, QQmlComponent*> layouts; ///< By file.
};

} // namespace engine
