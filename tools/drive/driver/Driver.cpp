/*
 * Starts, stops and steps the engine, and reports fingers and keys to it. Among these methods time
 * moves only in Step, which advances the fake clock by one frame's length and then runs that
 * frame. Waits, taps, drags and key presses all come down to it, so their length is counted in
 * frames and not by the machine's speed. The fingers map remembers which fingers are down between
 * calls.
 */
#include "tools/drive/driver/Driver.h"

#include "base/DateTime.h"
#include "base/Files.h"
#include "base/MainThread.h"
#include "base/Random.h"
#include "engine/host/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/Application.h"
#include "engine/scene/Resources.h"
#include "engine/storage/Folders.h"

namespace drive {

using engine::Input, engine::TouchPhase;

namespace {

constexpr double LongestBackgroundWork = 30;
constexpr float RepeatReach = 40; ///< Pixels. A thumb that taps again within this needs no new aim.
constexpr double RepeatGap = 1.5; ///< Seconds. Any longer and the player has looked elsewhere in between.

// A script that wants to see the consent screen writes "null" there first.
void AcceptConsentUnlessAnswered() {
    const std::string choice = engine::Folders::Device() + "/consent.json";
    if (!base::FileExists(choice))
        base::ReplaceFile(choice, R"({"*": true})");
}

// The phone's permission prompt would cover the first screen as well.
void GrantPermissionsUnlessAnswered() {
    const std::string answers = engine::Folders::Device() + "/permissions.json";
    if (!base::FileExists(answers))
        base::ReplaceFile(answers, R"({"*": true})");
}

// Interstitials cover the screen by the clock, so a script that wants them writes its own settings first.
void KeepInterstitialsAwayUnlessSet() {
    const std::string settings = engine::Folders::Device() + "/settings.json";
    if (!base::FileExists(settings))
        base::ReplaceFile(settings, R"({"ads": {"noInterstitials": true}, "crosspromo": {"noInterstitials": true}})");
}

} // namespace

Driver::Driver(Options options)
    : options(std::move(options)),
      clock(std::make_shared<base::FakeClock>(base::DateTime::From(2026, 6, 15, 12).ticks)) {}

void Driver::Start() {
    engine::ResetEngine();
    fingers.clear();
    // A new clock for the new run takes over the date of the old one, so a restart does not turn
    // the calendar back.
    clock = std::make_shared<base::FakeClock>(clock->UtcTicks());
    base::Clock::SetSource(clock);
    base::Random::Seed(options.seed);
    engine::Application::SetScreenSize(options.width, options.height);
    OnStarting();

    engine::StartEngine(options.dataFolder);
    // Written before boot, so the answers are there when the first scene loads.
    AcceptConsentUnlessAnswered();
    GrantPermissionsUnlessAnswered();
    KeepInterstitialsAwayUnlessSet();
    for (const std::string& folder : options.assetFolders)
        engine::Resources::AddFolder(folder);
    running = true;
    if (options.boot)
        options.boot();
}

void Driver::Quit() {
    engine::QuitEngine();
    Kill();
}

void Driver::Kill() {
    engine::ResetEngine();
    running = false;
}

void Driver::Restart() {
    if (running)
        Quit();
    Start();
}

void Driver::SetFocus(bool focused) {
    if (!focused) {
        Input::ReleaseAll();
        fingers.clear();
    }
    engine::Application::SetFocus(focused);
    Step();
}

void Driver::SetScreenSize(int width, int height) {
    options.width = width;
    options.height = height;
    engine::Application::SetScreenSize(width, height);
}

void Driver::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        // Waited for before every frame, so that the speed of a thread does not decide in which
        // frame its result shows.
        if (!base::BackgroundWork::WaitForAll(LongestBackgroundWork))
            throw std::runtime_error("Background work does not end.");
        // Advances even when no frame runs any more, so a StepUntil on a program that is quitting
        // still times out.
        clock->Advance(FrameSeconds);
        // As in the window, no frame follows the one in which the program asked to end.
        if (!engine::Application::IsQuitting())
            engine::RunFrame();
    }
}

void Driver::StepSeconds(double seconds) {
    // Rounds to the nearest frame: 0.35 seconds gives 21, and anything under half a frame gives
    // none.
    Step(static_cast<int>(std::lround(seconds / FrameSeconds)));
}

bool Driver::StepUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the time, so it can hold without any step, and the last frame
    // still counts.
    for (const double end = clock->Elapsed() + seconds; !condition(); Step()) {
        if (clock->Elapsed() >= end)
            return false;
    }
    return true;
}

void Driver::Press(Vec2 point, int finger) {
    fingers[finger] = point;
    Input::ReportTouch(finger, TouchPhase::Began, point);
    Step();
}

void Driver::Move(Vec2 point, int finger) {
    if (!fingers.contains(finger))
        throw base::InvalidOperationError(fmt::format("Finger {} is not down.", finger));
    fingers[finger] = point;
    Input::ReportTouch(finger, TouchPhase::Moved, point);
    Step();
}

void Driver::Release(int finger) {
    if (const auto lifted = fingers.extract(finger))
        Input::ReportTouch(finger, TouchPhase::Ended, lifted.mapped());
    Step();
}

int Driver::FreeFinger() const {
    // One above the highest in use, not the first gap: with 0 and 2 down it is 3.
    return fingers.empty() ? 0 : fingers.rbegin()->first + 1;
}

void Driver::Reach(Vec2 point) {
    // With HumanPace, a tap 30 pixels from the last one and 1 second after it takes 0.5 seconds to
    // reach; one 50 pixels away takes 1.2.
    const bool repeat =
        lastTap && Distance(*lastTap, point) < RepeatReach && clock->Elapsed() - lastTapTime < RepeatGap;
    StepSeconds(repeat ? pace.repeatSeconds : pace.tapSeconds);
}

void Driver::TapAt(Vec2 point, double holdSeconds) {
    const int finger = FreeFinger();
    Press(point, finger);
    StepSeconds(holdSeconds);
    Release(finger);
    lastTap = point;
    lastTapTime = clock->Elapsed();
}

void Driver::Drag(Vec2 from, Vec2 to, double seconds) {
    Reach(from);
    const int finger = FreeFinger();
    // At least one move, so that even a drag of 0 seconds arrives. 0.25 seconds gives 15 moves,
    // the last one right on the target.
    const int frames = std::max(1, int(std::lround(seconds / FrameSeconds)));
    Press(from, finger);
    for (int frame = 1; frame <= frames; ++frame)
        Move(base::Lerp(from, to, float(frame) / float(frames)), finger);
    Release(finger);
}

void Driver::SetKey(const std::string& key, bool down) {
    if (touchControls)
        throw base::InvalidOperationError(fmt::format("There is no {} key on a phone.", key));
    Input::ReportKey(key, down);
    Step();
}

void Driver::HoldKey(const std::string& key, double seconds) {
    SetKey(key, true);
    // SetKey has already run one frame with the key down: 0.7 seconds is that frame and 41 more.
    StepSeconds(seconds - FrameSeconds);
    SetKey(key, false);
}

} // namespace drive
