#pragma once

#include "tools/drive/driver/Driver.h"
#include "tools/soak/Accounts.h"

#include <random>

namespace game {

/// Plays at random through fingers, keys and focus, and now and then makes the stand-ins fail, restarts or crashes the
/// program. Between its moves it checks what a player would notice: errors, money or units that go astray, a screen
/// that cannot be left, a customer who never leaves, a day that cannot be ended, memory that keeps growing.
class Monkey : private drive::Driver {
public:
    struct Figures {
        long frames = 0;
        int days = 0;
        int restarts = 0;
        int crashes = 0;
        int faultSwitches = 0;
        double peakMegabytes = 0;   ///< Resident.
        std::vector<double> memory; ///< Resident megabytes, each minute of play.
        std::vector<double> heap;   ///< Megabytes that the program holds on its heap, each minute of play.
        std::vector<std::string> faults;
    };

    /// It starts past the tutorial.
    Monkey(const std::string& dataFolder, std::uint64_t seed);
    ~Monkey() override { Kill(); }

    /// Plays for at least that many frames and ends the day in progress.
    const Figures& Play(long frames);

private:
    void OnStarting() override;
    void AwaitStart();
    void Act();
    void TapButton();
    void TapAnywhere();
    void Look();
    void Walk();
    void UseSomething();
    void Leave();
    void SwitchFaults();
    void RestartOrCrash();
    void EndDay();
    void Dismiss();

    void Run(double seconds);
    void Check();
    /// By the stand-ins' faults that were switched on at any time since the start before the errors were last judged.
    bool IsExplained(const std::string& error) const;
    static bool IsExplained(const std::string& error, const std::string& faults);
    void Report(std::string fault);
    double Uniform(double low, double high) { return std::uniform_real_distribution(low, high)(random); }
    bool Chance(double p) { return Uniform(0, 1) < p; }

    std::mt19937_64 random;
    Figures figures;
    Accounts accounts;
    std::map<std::string, int> errors; ///< Error lines not yet judged, with how often each came.
    long checkedFrame = 0;
    long lastButtonFrame = 0;
    std::map<const void*, long> customersSince;
    bool closing = false; ///< Night has come: the day is to be ended.
    bool focused = true;
    long startedAt = 0;
    std::string faults; ///< The stand-ins' switches, as written.
    /// Since the start before the last judgement of the errors: some stand-ins keep the switches they started with.
    std::vector<std::string> faultsInForce{""};
    bool started = false;   ///< Since the errors were last judged.
    double clockBefore = 0; ///< Seconds that the clocks of earlier starts ran.
};

} // namespace game
