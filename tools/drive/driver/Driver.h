#pragma once

#include "engine/ui/Widget.h"

#include <map>

namespace drive {

using base::Ref, base::Vec2, base::Vec3;

/// The real program without a window, on a fake clock, played as a person would: by fingers and keys.
/// Whatever a person could not do, such as tapping a covered button, throws.
class Driver : public base::Tracked {
public:
    static constexpr double FrameSeconds = 1.0 / 60;

    struct Options {
        std::string dataFolder;
        std::vector<std::string> assetFolders; ///< In front of the shipped ones.
        std::function<void()> boot;            ///< Runs at every start, after the engine's: it loads a scene.
        std::uint64_t seed = 1;
        int width = 1280;
        int height = 720;
    };

    /// How quickly a person works the controls. The default works them as fast as the game lets anyone.
    struct Pace {
        double tapSeconds = 0;      ///< To find a control, reach it and touch it.
        double repeatSeconds = 0;   ///< To touch the same place again straight after.
        float degreesPerSecond = 0; ///< Fastest turn of the view; 0 for no limit.
        double readingSeconds = 0;  ///< To notice that a text is new and start on it.
        double wordsPerSecond = 0;  ///< Reading; 0 reads at once.
    };
    /// A new player who follows what the game says without stopping; docs/testing.md says how it was measured.
    static constexpr Pace HumanPace{1.2, 0.5, 90, 1.35, 3.3};

    explicit Driver(Options options);

    // Life

    void Start();
    bool IsRunning() const { return running; }
    /// Ends the program as closing its window does.
    void Quit();
    /// Ends it without warning, as a crash does.
    void Kill();
    /// Starts it again from what is on disk, after quitting if it still runs. The calendar goes on.
    void Restart();
    void SetFocus(bool focused);
    /// It lasts over restarts.
    void SetScreenSize(int width, int height);
    const std::string& DataFolder() const { return options.dataFolder; }

    // Time

    void Step(int frames = 1);
    void StepSeconds(double seconds);
    /// False when the time ran out first.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, double seconds = 30);
    base::FakeClock& Clock() { return *clock; }
    /// It lasts over restarts.
    void SetPace(Pace pace) { this->pace = pace; }
    /// Takes as long as the pace needs to read what the label or button says, if it says anything.
    void Read(std::string_view path);

    // Screens. A path is a name, or names of ancestors before it: "Shop/close". "row#2" is the third "row".

    /// The active objects that a path means, in scene order.
    static std::vector<Ref<engine::SceneObject>> FindAll(std::string_view path);
    /// Whether a widget of that path is on the screen.
    static bool Sees(std::string_view path);
    /// What a label or button on the screen says, in reading order.
    static std::string TextOf(std::string_view path);
    /// The characters of a label as the screen lays them out, from left to right: what the eye meets going across it.
    static std::string TextAsDrawn(std::string_view path);
    /// Where a label's letters are drawn, in screen pixels.
    static base::Rect TextRect(std::string_view path);
    /// A line for each label and control on the screen: path, kind, middle, and what it shows.
    static std::vector<std::string> ListWidgets();

    /// Waits briefly for the widget to come to rest within reach, scrolling to it if need be, and taps its middle.
    void Tap(std::string_view path);
    /// Types into the text field that has the keyboard. "\b" rubs out and "\n" enters.
    void Type(std::string_view text);
    /// Writes a PNG of the world and the screens.
    void Screenshot(const std::string& file);

    // Fingers and keys. Points are pixels from the bottom left corner. Each call steps at least one frame.

    void Press(Vec2 point, int finger = 0);
    void Move(Vec2 point, int finger = 0);
    void Release(int finger = 0);
    /// Takes as long as the pace needs to get a finger to that point. What is there may have moved meanwhile.
    void Reach(Vec2 point);
    void TapAt(Vec2 point, double holdSeconds = 0);
    void Drag(Vec2 from, Vec2 to, double seconds = 0.25);
    void SetKey(const std::string& key, bool down);
    void HoldKey(const std::string& key, double seconds);

    // The world, through the look drag and the walking keys, or through the on-screen sticks.

    /// From now on AimAt and WalkTo put fingers on the on-screen sticks, as a player on a phone does, and a key press
    /// throws. It lasts over restarts.
    void UseTouchControls(bool touch) { touchControls = touch; }

    /// Turns the view to the middle of what the object shows.
    void AimAt(const engine::SceneObject& object);
    void AimAt(Vec3 point);
    /// Follows the navigation mesh, where there is one, until within that many metres along the ground.
    void WalkTo(Vec3 point, float distance = 0.3f);
    void WalkTo(const engine::SceneObject& object, float distance = 1.5f);

protected:
    /// Runs at every start, before the engine's.
    virtual void OnStarting() {}

private:
    /// A finger that holds an on-screen stick.
    struct HeldStick {
        int finger = 0;
        Vec2 centre;
        float range = 1; ///< Pixels of finger travel for a full tilt.
    };

    int FreeFinger() const;
    /// Puts a finger on the stick that writes that control, or moves the one there; zero lifts it.
    void TiltStick(const std::string& control, Vec2 tilt);
    /// Turns the view by part of the way each frame.
    void StartTurning(Vec2 degrees);
    /// Seconds without progress before a turn or a walk counts as stuck.
    double TurnPatience() const;
    /// Lifts the finger that turns the view.
    void StopTurning();
    void SetWalking(bool walking);

    Options options;
    std::shared_ptr<base::FakeClock> clock;
    std::map<int, Vec2> fingers; ///< Those that are down.
    std::map<std::string, HeldStick> sticks;
    std::optional<int> lookFinger; ///< The one that drags the view round.
    bool touchControls = false;
    bool running = false;
    Pace pace;
    std::optional<Vec2> lastTap; ///< Where the last touch was, while a quick second one there counts as a repeat.
    double lastTapTime = 0;
};

} // namespace drive
