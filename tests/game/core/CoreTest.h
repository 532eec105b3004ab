/*
 * Gives the game tests a fixture that owns a running program and the shorthand to seed it. A test
 * builds a save in memory with Veteran and Put, and Play writes it as slot 0 before it steps the
 * program until the game is ready. Restart only waits, so the game comes up with whatever the
 * files then hold.
 */
#pragma once

#include "app/wiring/Boot.h"
#include "base/Files.h"
#include "engine/scene/Resources.h"
#include "engine/storage/Preferences.h"
#include "game/core/flow/GameManager.h"
#include "game/core/save/DataSaver.h"
#include "tests/support/Program.h"

#include <gtest/gtest.h>

namespace game {

/// The shipped game, started but with nothing loaded yet, so that a test can first put its own files in place.
class CoreTest : public testing::Test {
protected:
    static DataSaver& Save() { return *DataSaver::Instance(); }
    static GameManager& Game() { return *GameManager::Instance(); }
    static int LastIndex() { return engine::Preferences::GetInt(DataSaver::LastSaveIndexKey); }

    // Removing first lets the value replace one that the save already has, even one of another
    // type.
    template <class T>
    static void Put(engine::RecordDatabase& save, std::string_view name, T value) {
        save.Remove({"PlayerData", "Player", name});
        save.Add({"PlayerData", "Player", name}, std::make_shared<T>(std::move(value)));
    }

    /// The default save, past the welcome and the tutorial.
    static engine::RecordDatabase Veteran(float dollars = 100) {
        engine::RecordDatabase save;
        save.Import(engine::Resources::LoadBytes("supermarket_save.json"));
        Put(save, "GameRuns", 1);
        Put(save, "TutorialStep", 1000);
        Put(save, "Dollars", dollars);
        return save;
    }

    // Slot 0 has no suffix, while slot 3 is supermarket_save_3.
    std::string FileOf(int index) const {
        return program.DataFolder() + "/files/supermarket_save" + (index > 0 ? "_" + ToText(index) : "");
    }

    void WaitForGame() {
        if (!program.StepUntil([] { return Game().IsGameInitialized(); }))
            throw std::runtime_error("The game does not start.");
    }

    // The file must be in place before the first step, because the steps load it.
    void Play(const engine::RecordDatabase& save = Veteran()) {
        base::ReplaceFile(FileOf(0), save.Export());
        WaitForGame();
    }

    void Restart() {
        program.Restart();
        WaitForGame();
    }

    test::Program program{app::Boot};
};

} // namespace game
