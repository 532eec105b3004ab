#pragma once

#include <memory>
#include <string>

namespace engine {

/// The desktop window: it draws the world with the screens over it, and stands in for the phone's touch screen.
/// The left mouse button is a finger, dragging with the right one looks around, and the wheel scrolls lists.
class Window {
public:
    /// Make it before anything loads a layout. Throws base::Error when there is no OpenGL ES 3. Without a display the
    /// toolkit cannot go on, and the process ends with one line.
    Window(const std::string& title, int width, int height);
    ~Window();

    /// Runs frames until the window is closed, SIGINT or SIGTERM arrives, or the program asks to quit.
    void Run();

    /// Keeps the heap that a frame freed for the next one, as the window does from its start.
    static void KeepFreedMemory();

private:
    class Surface;
    std::unique_ptr<Surface> surface;
};

} // namespace engine
