/*
 * Plays the game at random and records whatever goes wrong. Play repeats one act after another,
 * drawn from a seeded generator, and hands over to EndDay once Check has seen the night. Check
 * runs between the steps: it follows the frame count, logged errors, the accounts, buttons,
 * customers and memory, and files its findings in the figures. Crashes, restarts and switched
 * faults are part of the play, so what belongs to one start is set afresh in AwaitStart, while the
 * figures run on. An error counts as a fault unless the switches in force explain it.
 */
#include "tools/soak/Monkey.h"

#include "app/wiring/Boot.h"
#include "base/Files.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Folders.h"
#include "engine/ui/Button.h"
#include "game/core/clock/GameTimeManager.h"
#include "game/core/flow/GameManager.h"
#include "game/core/save/DataSaver.h"
#include "game/store/customers/StoreClient.h"
#include "game/store/interaction/Interactable.h"

#include <fstream>
#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__)
// Declared by hand in place of the sanitizer's own header; the signature has to match the one in
// its runtime.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace game {
namespace {

constexpr long CheckEvery = 30;                 ///< Frames.
// 7,200 frames, two minutes at sixty a second.
constexpr long LongestWithoutButton = 120 * 60; ///< Frames in which some button must be there to tap.
constexpr long LongestVisit = 20 * 60 * 60; ///< Frames that a customer may stay; a whole day lasts about ten minutes.
constexpr long SettleFrames = 3 * 60;       ///< After a start, before the books are opened.
constexpr long MemoryEvery = 60 * 60;       ///< Frames between two readings that are kept.
// In seconds, unlike the limits above; EndDay turns it into 18,000 frames.
constexpr double LongestClosing = 5 * 60;   ///< Seconds from nightfall to the next morning.

/// What a player taps to get out of whatever has come up.
constexpr std::string_view WaysOut[] = {"close", "cancel",  "reject",  "no", "later",
                                        "claim", "nextDay", "confirm", "ok"};

// The second figure in statm is the resident size in pages: 25,600 pages of 4,096 bytes make 100
// MB. If the file cannot be read, the result is 0.
double ResidentMegabytes() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// Without what the allocator keeps for itself: under AddressSanitizer that is its quarantine of freed blocks, the call
/// stack of every allocation and a shadow of all memory, none of which the program can give back.
double HeapMegabytes() {
#if defined(__SANITIZE_ADDRESS__)
    const double bytes = double(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 heap = mallinfo2();
    // Large blocks are mapped on their own and missing from uordblks, so hblkhd has to be added.
    const double bytes = double(heap.uordblks + heap.hblkhd);
#endif
    return bytes / (1 << 20);
}

// Buttons that are on screen and can be used at this moment. The list is a snapshot: a tap may
// close the window that the rest of it belongs to.
std::vector<Ref<engine::Widget>> Tappable() {
    std::vector<Ref<engine::Widget>> found;
    for (const Ref<engine::Button>& button : engine::Scene::FindAll<engine::Button>()) {
        if (button->IsOnScreen() && button->IsInteractable())
            found.push_back(button);
    }
    return found;
}

/// Each switch that a tester could set in device/settings.json, chosen at random. The device stays a release one,
/// since the tester window's cheats move money on purpose.
std::string MakeFaults(std::mt19937_64& random) {
    // Gives the JSON word and not a bool, as it goes straight into the text below; pick(0.3) is
    // "true" about three times in ten.
    const auto pick = [&](double p) { return std::uniform_real_distribution(0.0, 1.0)(random) < p ? "true" : "false"; };
    // The repeated zeros are weights: two draws in five leave purchases without an error, and
    // below three in five leave the status at 0.
    const int purchaseErrors[] = {0, 0, 1, 6, 12};
    const int statuses[] = {0, 0, 0, 500, 404};
    // The doubled braces are the format's way to write one. IsExplained searches this text for
    // pieces such as "online": false, so names and spacing must stay the same in both places.
    return fmt::format(
        R"({{"ads": {{"noFill": {}, "failingDisplay": {}, "silent": {}, "noInterstitials": {}, "delay": {}}},)"
        R"( "billing": {{"purchaseError": {}, "failingQueries": {}, "failingFinalization": {}, "delay": 0.5}},)"
        R"( "device": {{"online": {}}}, "network": {{"status": {}}}, "cloud": {{"failing": {}}},)"
        R"( "crosspromo": {{"noInterstitials": true}}, "webviews": {{"failing": {}}}, "social": {{"failing": {}}},)"
        R"( "store": {{"failing": {}}}, "push": {{"failingToken": {}}}}})",
        pick(0.3), pick(0.3), pick(0.1), pick(0.5), std::uniform_int_distribution(0, 2)(random),
        purchaseErrors[random() % 5], pick(0.2), pick(0.2), pick(0.8), statuses[random() % 5], pick(0.3), pick(0.3),
        pick(0.3), pick(0.3), pick(0.3));
}

} // namespace

// Starts twice: the first start gives a save to write to, in which the tutorial is put far past
// its steps and a run is added, and the second plays from that save.
Monkey::Monkey(const std::string& dataFolder, std::uint64_t seed)
    : Driver({.dataFolder = dataFolder, .assetFolders = {}, .boot = app::Boot, .seed = seed}), random(seed) {
    AwaitStart();
    DataSaver::Instance()->SetTutorialStep(1000);
    DataSaver::Instance()->IncreaseGameRuns();
    // Done before a restart, since the clock counts from the latest start. Without it the frame
    // count would fall back.
    clockBefore += Clock().Elapsed();
    Restart();
    AwaitStart();
}

// Gathers errors by their text with a count, so that one repeated a thousand times makes a single
// fault. They wait here until Check judges them.
void Monkey::OnStarting() {
    base::LogWritten() += {this, [this](const base::LogLine& line) {
                               if (line.IsError())
                                   ++errors[line.text];
                           }};
}

// Brings the game to where it can be played and resets what belongs to one start. A failed start
// is reported and the play goes on, so that the figures still come out.
void Monkey::AwaitStart() {
    if (!IsRunning())
        Start();
    if (!StepUntil([] { return GameManager::Instance() && GameManager::Instance()->IsGameInitialized(); }, 60))
        Report("The game does not start.");
    accounts.Open();
    started = true;
    startedAt = figures.frames;
    // The customers are known by their addresses, which mean nothing after a new start.
    customersSince.clear();
    lastButtonFrame = figures.frames;
}

// The figures it returns belong to the player and live as long as it does. The loop runs past the
// wanted frames while a day is closing, so that the day is finished first.
const Monkey::Figures& Monkey::Play(long frames) {
    while (figures.frames < frames || closing) {
        try {
            closing ? EndDay() : Act();
        } catch (const base::Error&) {
            // Whatever a person could not do, such as tapping what lies under a window, is simply not done.
            Step();
        }
        // An act may have led the game to quit, and then nothing more can be played without a new
        // start.
        if (engine::Application::IsQuitting())
            RestartOrCrash();
        Check();
    }
    return figures;
}

// One roll out of a hundred picks the act, and the width of each range is its chance: buttons take
// 30, walking 15, from 52 to 67, and switching faults and restarting 0.6 each. The last 13.8 just
// let time pass.
void Monkey::Act() {
    const double roll = Uniform(0, 100);
    if (roll < 30)
        TapButton();
    else if (roll < 42)
        TapAnywhere();
    else if (roll < 52)
        Look();
    else if (roll < 67)
        Walk();
    else if (roll < 80)
        UseSomething();
    else if (roll < 83)
        Type("Shop\n");
    else if (roll < 85)
        Leave();
    else if (roll < 85.6)
        SwitchFaults();
    else if (roll < 86.2)
        RestartOrCrash();
    else
        Run(Uniform(0.1, 3));
}

void Monkey::TapButton() {
    const auto buttons = Tappable();
    // One tap in ten is held for up to two seconds, for what answers to a long press.
    if (!buttons.empty())
        TapAt(buttons[random() % buttons.size()]->ScreenRect().Center(), Chance(0.1) ? Uniform(0.2, 2) : 0);
    Run(Uniform(0.1, 1));
}

void Monkey::TapAnywhere() {
    const Vec2 point(Uniform(0, engine::Application::ScreenWidth()), Uniform(0, engine::Application::ScreenHeight()));
    if (Chance(0.2)) {
        // Two fingers at once, as a pinch or a palm would.
        Press(point, 0);
        // The second finger lands within 200 of the first in either direction and is lifted first.
        Press(point + Vec2(Uniform(-200, 200), Uniform(-200, 200)), 1);
        Run(Uniform(0, 0.5));
        Release(1);
        Release(0);
    } else {
        TapAt(point, Chance(0.1) ? Uniform(0.2, 2) : 0);
    }
}

void Monkey::Look() {
    const float width = engine::Application::ScreenWidth(), height = engine::Application::ScreenHeight();
    const auto somewhere = [&] { return Vec2(Uniform(0, width), Uniform(0, height)); };
    Drag(somewhere(), somewhere(), Uniform(0.05, 1));
}

void Monkey::Walk() {
    // "w" stands twice, so a third of the walks go forward.
    static const char* keys[] = {"w", "a", "s", "d", "w", "escape"};
    HoldKey(keys[random() % std::size(keys)], Uniform(0.05, 2));
}

void Monkey::UseSomething() {
    const auto things = engine::Scene::FindAll<Interactable>();
    if (things.empty())
        return;
    // Thing and player go through the same steps as with a person: walk near, aim and tap. The tap
    // goes to the middle of the screen, where the aim has put the thing.
    const Ref<Interactable> thing = things[random() % things.size()];
    WalkTo(thing->Object(), Uniform(0.8f, 2));
    AimAt(thing->Object());
    TapAt(Vec2(engine::Application::ScreenWidth(), engine::Application::ScreenHeight()) / 2,
          Chance(0.2) ? Uniform(0.2, 2) : 0);
    Run(Uniform(0.2, 1));
}

void Monkey::Leave() {
    // The flag is set in the same breath because Check reads it during the run: with the focus
    // away, missing buttons are no fault. One absence in five lasts from one to fifteen minutes.
    SetFocus(focused = false);
    Run(Chance(0.8) ? Uniform(0.1, 5) : Uniform(60, 900));
    SetFocus(focused = true);
}

void Monkey::SwitchFaults() {
    ++figures.faultSwitches;
    faults = MakeFaults(random);
    // Added to the earlier switches and not put in their place, since until the next start an
    // error may come from either.
    faultsInForce.push_back(faults);
    base::ReplaceFile(engine::Folders::Device() + "/settings.json", faults);
    // Some stand-ins read their switches once, at the start.
    if (Chance(0.5))
        RestartOrCrash();
}

// Checks first, so that what has gathered is looked at before the new start opens the books
// afresh. Half of the time the game is killed, which leaves it no chance to end in order.
void Monkey::RestartOrCrash() {
    Check();
    const bool crash = Chance(0.5);
    ++(crash ? figures.crashes : figures.restarts);
    if (crash)
        Kill();
    clockBefore += Clock().Elapsed();
    Restart();
    AwaitStart();
}

// Tries to get from night to the next morning, once a second, for up to five minutes of game time.
// The changed day number is the proof of success, not the taps.
void Monkey::EndDay() {
    const long since = figures.frames;
    while (figures.frames - since < static_cast<long>(LongestClosing * 60)) {
        const int day = DataSaver::Instance()->GetDayNumber();
        try {
            Dismiss();
            if (Sees("endDay"))
                Tap("endDay");
            if (Sees("nextDay"))
                Tap("nextDay");
        } catch (const base::Error&) {
        }
        Run(1);
        if (DataSaver::Instance()->GetDayNumber() != day) {
            ++figures.days;
            closing = false;
            return;
        }
    }
    // Cleared before the report, so that Play goes on with other acts; if it is still night, the
    // next full check sets it again.
    closing = false;
    Report("The day cannot be ended. On the screen:\n  " + fmt::format("{}", fmt::join(ListWidgets(), "\n  ")));
}

void Monkey::Dismiss() {
    SetKey("escape", true);
    SetKey("escape", false);
    for (const Ref<engine::Widget>& button : Tappable()) {
        // Asked again because the list was made before the first tap, and an earlier button may
        // have closed the window of this one.
        if (std::ranges::find(WaysOut, button->Object().Name()) != std::end(WaysOut) && button->IsOnScreen()) {
            TapAt(button->ScreenRect().Center());
            Run(0.5);
        }
    }
}

void Monkey::Run(double seconds) {
    // At least one frame, however short the time: 0.1 seconds are 6 frames.
    const long end = figures.frames + std::max(1L, std::lround(seconds / FrameSeconds));
    while (figures.frames < end && !engine::Application::IsQuitting()) {
        // Long runs are cut so that checks fall in between: 70 frames go as 30, 30 and 10.
        Step(std::min(end - figures.frames, CheckEvery));
        Check();
    }
}

// Cheap to call after any step: it brings the frame count up to date and goes on only when 30
// frames have passed. While a start settles it leaves the books alone, as the world is still being
// put back.
void Monkey::Check() {
    // Taken from the clock, so steps made inside the driver count too: 100 seconds before this
    // start and 5 since give 6,300 frames.
    figures.frames = std::lround((clockBefore + Clock().Elapsed()) / FrameSeconds);
    if (figures.frames - checkedFrame < CheckEvery || !IsRunning())
        return;
    checkedFrame = figures.frames;
    if (!GameManager::Instance() || !GameManager::Instance()->IsGameInitialized() ||
        !DataSaver::Instance()->IsWorldRestored() || figures.frames - startedAt < SettleFrames)
        return;

    // Taking the errors out leaves the map empty for the next check. Those logged around a start
    // are judged here before the older switches are dropped below.
    for (const auto& [text, count] : std::exchange(errors, {})) {
        if (!IsExplained(text))
            Report(fmt::format("{} time(s) the error \"{}\"", count, text));
    }
    // Once a new start has settled, the latest switches alone are in force.
    if (std::exchange(started, false))
        faultsInForce = {faults};
    if (const std::string wrong = accounts.Check(); !wrong.empty())
        Report(wrong);

    if (!focused || !Tappable().empty()) {
        lastButtonFrame = figures.frames;
    } else if (figures.frames - lastButtonFrame > LongestWithoutButton) {
        Report("Nothing can be tapped. On the screen:\n  " + fmt::format("{}", fmt::join(ListWidgets(), "\n  ")));
        // Counts anew after the report, so a stuck screen is reported every two minutes and not at
        // each check.
        lastButtonFrame = figures.frames;
    }

    std::map<const void*, long> present;
    for (const Ref<StoreClient>& client : engine::Scene::FindAll<StoreClient>()) {
        const auto found = customersSince.find(client.Get());
        // A customer seen before keeps the frame of its first sighting. The map is built anew, so
        // those who have left drop out and do not lend their time to a later one at the same
        // address.
        long& since = present[client.Get()] = found != customersSince.end() ? found->second : figures.frames;
        if (figures.frames - since > LongestVisit) {
            Report(fmt::format("A customer has stayed for {:.0f} minutes, going to {}.",
                               static_cast<double>(figures.frames - since) / 3600,
                               base::NameOf(client->CurrentDestination())));
            // Writes through the reference into the new map, so the same customer is reported
            // again only after another twenty minutes.
            since = figures.frames;
        }
    }
    customersSince = std::move(present);

    // Just a mark: Play then calls EndDay in place of an act.
    if (GameTimeManager::Instance()->CurrentDayState() == DayStateType::Night)
        closing = true;
    const double megabytes = ResidentMegabytes();
    figures.peakMegabytes = std::max(figures.peakMegabytes, megabytes);
    // Checks seldom fall on a full minute, so one within the first 30 frames after it will do:
    // 3,620 leaves 20 and is kept. Checks are at least 30 frames apart, so no minute is kept
    // twice.
    if (figures.frames % MemoryEvery < CheckEvery) {
        figures.memory.push_back(megabytes);
        figures.heap.push_back(HeapMegabytes());
    }
}

bool Monkey::IsExplained(const std::string& error) const {
    return std::ranges::any_of(faultsInForce, [&](const std::string& faults) { return IsExplained(error, faults); });
}

// Pairs each switch with the messages it is known to cause; an error that matches no pair is a
// fault even while other switches are on.
bool Monkey::IsExplained(const std::string& error, const std::string& faults) {
    const auto has = [&](std::string_view part) { return error.find(part) != error.npos; };
    const auto on = [&](std::string_view setting) { return faults.find(setting) != faults.npos; };
    // The network counts as troubled when a status other than 0 is set or the device is offline.
    // Before the first switching the text is empty, and nothing is excused.
    const bool network = !faults.empty() && (!on(R"("network": {"status": 0})") || on(R"("online": false)"));
    // A failed inventory query leaves the products unknown, and buying one of them fails at once.
    return (on(R"("webviews": {"failing": true})") && has("The web view cannot be created")) ||
           (on(R"("store": {"failing": true})") && has("The store cannot be opened")) ||
           (on(R"("failingQueries": true)") && (has("OnQueryInventoryFailed") || has("Product not initialized"))) ||
           (on(R"("failingFinalization": true)") && (has("OnConsumeFailed") || has("OnPurchaseFinalizationFailed"))) ||
           (network && (has("Request failed with status code") || has("Could not retrieve data from the server") ||
                        has("The network is not reachable") || has("Remote Config") || has("RemoteConfig")));
}

// The frame goes with the fault, so that a run with the same seed can be followed to that moment.
void Monkey::Report(std::string fault) {
    figures.faults.push_back(fmt::format("frame {}: {}", figures.frames, fault));
}

} // namespace game
