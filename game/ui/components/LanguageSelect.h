#pragma once

#include "game/ui/Widgets.h"

namespace game {

/// Two arrows that step through the languages.
class LanguageSelect : public Presenter {
public:
    void SetNextLocaleSelected() { Step(1); }
    void SetPrevLocaleSelected() { Step(-1); }

    void OnStarted() override;

private:
    void Step(int by);

    bool inited = false;
    int selected = 0;
};

} // namespace game
