#pragma once

#include "game/core/Vocabulary.h"
#include "tools/drive/driver/Driver.h"

namespace game {

/// Plays a new game and takes pictures along the way. It takes short cuts where play would take hours: it hands itself
/// money, sets the clock and starts the fire.
class Tour {
public:
    /// Pictures are written as the prefix, a name and ".png".
    Tour(std::string prefix, int width, int height, std::string language);
    ~Tour();

    void VisitScreens();
    void VisitWorld();
    /// The tester window over the game, opened by the corner drag.
    void VisitTesterGUI();

private:
    void Restart();
    void SkipTutorial();
    void Shoot(std::string_view name);
    void Look(Vec3 from, Vec3 at);
    void AwaitOrFail(std::string_view what, const std::function<bool()>& condition);

    void VisitFirstStart();
    void VisitComputer();
    void VisitWindows();
    void VisitOffers();
    /// The phone's own sheets: the consent screen, the notification question and the review prompt.
    void VisitSystemSheets();

    void VisitBoxes();
    void FillStore();
    void VisitFrameRate();
    void VisitCheckout();
    void VisitTrouble();

    std::string prefix;
    std::string language;
    drive::Driver driver;
};

} // namespace game
