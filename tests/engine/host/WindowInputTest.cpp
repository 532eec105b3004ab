#include "engine/host/WindowInput.h"

#include "engine/input/Input.h"
#include "engine/ui/qt/Stage.h"
#include "tests/support/Program.h"

#include <QCursor>
#include <QMouseEvent>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace engine;

TEST(WindowInput, TheRightButtonHoldsThePointerUntilItIsUpHoweverTheWindowHearsOfIt) {
    test::Program program;
    Stage::Get(); // The toolkit, which the pointer belongs to.
    QWindow window;
    window.resize(1280, 720);
    WindowInput input(window);
    const auto send = [&](QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons) {
        const QPointF at = QCursor::pos();
        QMouseEvent event(type, window.mapFromGlobal(at), at, button, buttons, {});
        input.Take(event);
    };
    // A hand moves the pointer to the right, as far as the edge of the screen lets it.
    const auto turn = [&](int pixels) {
        QCursor::setPos(std::min(QCursor::pos().x() + pixels, window.width() - 1), QCursor::pos().y());
        input.FollowHeldPointer();
        program.Step();
        return Input::LookDrag().x;
    };
    const QPoint pressed(window.width() - 80, 300);
    QCursor::setPos(pressed);
    send(QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton);
    float turned = 0;
    for (int step = 0; step < 5; ++step)
        turned += turn(300);
    EXPECT_EQ(turned, 1500);
    EXPECT_EQ(window.cursor().shape(), Qt::BlankCursor);

    const struct {
        const char* what;
        std::function<void()> end;
    } ends[] = {
        {"let go of", [&] { send(QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton); }},
        {"let go of where the window did not hear it", [&] { send(QEvent::MouseMove, Qt::NoButton, Qt::NoButton); }},
        {"held while the window loses its focus",
         [&] {
             QFocusEvent event(QEvent::FocusOut);
             input.Take(event);
         }},
    };
    for (const auto& button : ends) {
        SCOPED_TRACE(button.what);
        send(QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton);
        QCursor::setPos(pressed);
        send(QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton);
        turn(100);
        button.end();
        EXPECT_EQ(QCursor::pos(), pressed);
        EXPECT_EQ(window.cursor().shape(), Qt::ArrowCursor);
        EXPECT_EQ(turn(50), 0);
    }
}

TEST(WindowInput, APointerThatIsPutInPlacesTurnsTheViewByHowFarItWasPutUntilItNearsTheEdge) {
    test::Program program;
    Stage::Get();
    QWindow window;
    window.resize(1280, 720);
    WindowInput input(window);
    QCursor::setPos(500, 300);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(500, 300), QPointF(500, 300), Qt::RightButton, Qt::RightButton,
                      {});
    input.Take(press);
    // A pen or a remote desktop says where the pointer is now, not how far it went.
    const auto putAt = [&](int x) {
        QCursor::setPos(x, 300);
        input.FollowHeldPointer();
        program.Step();
        return Input::LookDrag().x;
    };
    EXPECT_EQ(QCursor::pos(), QPoint(500, 300)) << "A press well inside the window leaves the pointer where it is.";
    float turned = 0;
    for (const int x : {600, 700, 800, 900})
        turned += putAt(x);
    EXPECT_EQ(turned, 400);
    EXPECT_EQ(QCursor::pos(), QPoint(900, 300));
    EXPECT_EQ(putAt(1100), 200);
    EXPECT_EQ(QCursor::pos(), QPoint(640, 360)) << "Near the edge it goes back to the middle of the window.";
}

} // namespace
