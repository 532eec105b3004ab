#include "tools/screenshots/Tour.h"

#include "app/wiring/Boot.h"
#include "base/DateTime.h"
#include "base/Errors.h"
#include "base/Files.h"
#include "engine/localisation/Localisation.h"
#include "engine/storage/Folders.h"
#include "game/core/flow/GameManager.h"
#include "game/core/save/DataSaver.h"
#include "game/store/cardboxes/CardboxGeneral.h"
#include "game/store/world/Environment.h"
#include <filesystem>
#include <unistd.h>

namespace game {

Tour::Tour(std::string prefix, int width, int height, std::string language)
    : prefix(std::move(prefix)), language(std::move(language)),
      driver({.dataFolder = std::filesystem::temp_directory_path() / fmt::format("supermarket-tour-{}", getpid()),
              .boot = app::Boot,
              .width = width,
              .height = height}) {
    Restart();
    // A player who reads the game in another language has the phone in it too, and the phone's own sheets speak it.
    if (this->language != "en") {
        base::ReplaceFile(
            engine::Folders::Device() + "/settings.json",
            fmt::format(R"({{"ads": {{"noInterstitials": true}}, "crosspromo": {{"noInterstitials": true}},
                                         "device": {{"language": "{}"}}}})",
                        this->language));
        Restart();
    }
}

Tour::~Tour() {
    driver.Kill();
    std::filesystem::remove_all(driver.DataFolder());
}

void Tour::Restart() {
    driver.Restart();
    AwaitOrFail("the start", [] { return GameManager::Instance()->IsGameInitialized(); });
    engine::Localisation::Select(language);
    driver.StepSeconds(1);
}

void Tour::SkipTutorial() {
    // The tutorial would have had the starter box emptied and thrown away.
    for (const Ref<CardboxGeneral>& box : Environment::Instance()->GetAllCardboxes()) {
        if (!box->IsGiftBox())
            box->Object().Destroy();
    }
    driver.Step();
    Environment::Instance()->SaveCardboxes(true);
    DataSaver::Instance()->SetTutorialStep(1000);
    DataSaver::Instance()->IncreaseGameRuns();
    // A bonus that has just run out keeps the offer of the next one from opening over the pictures; the tour shows the
    // offer where it means to.
    DataSaver::Instance()->SetIncomeBonus(base::DateTime::Now(), 0);
    Restart();
}

void Tour::Shoot(std::string_view name) {
    driver.StepSeconds(0.4);
    driver.Screenshot(fmt::format("{}{}.png", prefix, name));
}

void Tour::Look(Vec3 from, Vec3 at) {
    driver.WalkTo(from);
    driver.AimAt(at);
}

void Tour::AwaitOrFail(std::string_view what, const std::function<bool()>& condition) {
    if (!driver.StepUntil(condition, 240))
        throw base::Error(fmt::format("Waited in vain for {}.", what));
}

} // namespace game
