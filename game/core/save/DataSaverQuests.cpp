/*
 * Keeps the quests, the times at which categories get new ones and the category to show as new,
 * all in the Quests table. Lists go through the generic list methods, single values through Stored
 * and Replace. HandleQuestsDataUpdate moves a save from before categories into this layout, and
 * for such a save it has to run before the other methods find the right data.
 */
#include "game/core/save/DataSaver.h"

namespace game {
namespace {

constexpr DataSaver::List QuestList{"Quests", "QuestsList", "Quest_", "QuestsNumber"};
constexpr DataSaver::List NewQuestsTimes{"Quests", "NewQuestsTimesList", "NewQuestsTime_", "NewQuestsTimesNumber"};
constexpr engine::RecordDatabase::Key ShowNewQuests{"Quests", "Quests", "ShowNewQuestsCategoryId"};
constexpr engine::RecordDatabase::Key UpdateHandled{"Quests", "Quests", "WasQuestsDataUpdateHandled"};

} // namespace

Records<QuestRecord> DataSaver::LoadQuests(int categoryId) {
    Records<QuestRecord> quests = LoadGenericList<QuestRecord>(QuestList);
    std::erase_if(quests, [&](const auto& quest) { return quest->questsCategoryId != categoryId; });
    return quests;
}

// The list given replaces the stored one, so it needs the quests of every category, not the result
// of one LoadQuests.
void DataSaver::SaveQuests(const Records<QuestRecord>& quests) {
    SaveGenericList(QuestList, quests, true);
}

std::shared_ptr<NewQuestsTimeRecord> DataSaver::LoadNewQuestsTime(int categoryId) {
    // The first match wins, and null means that the category has no time stored.
    for (const auto& time : LoadGenericList<NewQuestsTimeRecord>(NewQuestsTimes)) {
        if (time->questsCategoryId == categoryId)
            return time;
    }
    return nullptr;
}

void DataSaver::SaveNewQuestsTimes(const Records<NewQuestsTimeRecord>& times) {
    SaveGenericList(NewQuestsTimes, times, true);
}

int DataSaver::GetShowNewQuestsCategoryId() {
    return *Stored<int>(ShowNewQuests);
}

void DataSaver::SetShowNewQuestsCategoryId(int id) {
    Replace(ShowNewQuests, id);
}

void DataSaver::HandleQuestsDataUpdate() {
    if (data.FindEntry("Quests", "Quests") && !*Stored<bool>(UpdateHandled)) {
        // Copied out before the record that holds it is removed.
        const std::int64_t ticks = Stored<DateTimeRecord>(Player("NewQuestsTime"))->ticks;
        data.Remove(Player("NewQuestsTime"));
        SaveNewQuestsTimes({std::make_shared<NewQuestsTimeRecord>(NewQuestsTimeRecord{0, ticks})});

        const bool shouldShow = *Stored<bool>(Player("ShouldShowNewQuests"));
        data.Remove(Player("ShouldShowNewQuests"));
        *Stored<int>(ShowNewQuests) = shouldShow ? 0 : -1;

        for (const auto& quest : LoadGenericList<QuestRecord>(QuestList))
            quest->questsCategoryId = 0;
    }
    // Set for a fresh save too; otherwise a Quests entry made later would pass for old data on the
    // next run.
    AddOrReplace(UpdateHandled, std::make_shared<bool>(true));
}

} // namespace game
