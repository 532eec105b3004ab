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

TEST(WindowInput, ARightButtonDragTurnsByHowFarThePointerWentFromWhereverItStarts) {
    test::Program program;
    Stage::Get();
    QWindow window;
    window.resize(1600, 720);
    WindowInput input(window);
    // A pen or a remote desktop says where the pointer is now, not how far it went: whatever the program did with the
    // pointer, the next place is the device's. A mouse moves on from wherever the pointer stands.
    const auto drag = [&](bool placed, QPoint from, QPoint by) {
        QCursor::setPos(from);
        QMouseEvent press(QEvent::MouseButtonPress, from, from, Qt::RightButton, Qt::RightButton, {});
        input.Take(press);
        Vec2 turned;
        for (int step = 1; step <= 10; ++step) {
            QCursor::setPos(placed ? from + by * step / 10 : QCursor::pos() + by / 10);
            input.FollowHeldPointer();
            program.Step();
            turned += Input::LookDrag();
        }
        QMouseEvent release(QEvent::MouseButtonRelease, from, from, Qt::RightButton, Qt::NoButton, {});
        input.Take(release);
        program.Step();
        EXPECT_EQ(QCursor::pos(), from) << "It is let go where the drag began.";
        return turned + Input::LookDrag();
    };
    const QPoint starts[] = {{800, 360}, {1200, 360}, {5, 360}, {1595, 360}, {800, 4}, {800, 716}, {1598, 2}};
    const QPoint moves[] = {{10, 0}, {-10, 0}, {250, 0}, {-300, 0}, {0, 40}, {0, -40}, {20, -20}};
    for (const bool placed : {true, false}) {
        for (const QPoint from : starts) {
            for (const QPoint by : moves) {
                SCOPED_TRACE(testing::Message() << (placed ? "placed" : "moved") << " from " << from.x() << ","
                                                << from.y() << " by " << by.x() << "," << by.y());
                EXPECT_EQ(drag(placed, from, by), Vec2(float(by.x()), float(-by.y())));
            }
        }
    }
    // Only near the very edge does a mouse go back to the middle, so it turns on past the edge of the screen.
    QCursor::setPos(900, 300);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(900, 300), QPointF(900, 300), Qt::RightButton, Qt::RightButton,
                      {});
    input.Take(press);
    EXPECT_EQ(QCursor::pos(), QPoint(900, 300)) << "A press inside the window leaves the pointer where it is.";
    QCursor::setPos(1400, 300);
    input.FollowHeldPointer();
    EXPECT_EQ(QCursor::pos(), QPoint(1400, 300));
    QCursor::setPos(1500, 300);
    input.FollowHeldPointer();
    EXPECT_EQ(QCursor::pos(), QPoint(800, 360)) << "Near the edge it goes back to the middle of the window.";
}

} // namespace
