/*
 * Describes the quest definitions to the type system and answers lookups and random draws over
 * them. Quests are handed out as pointers into the categories' own vectors, so those vectors must
 * not change while a result is in use. A draw goes from QuestsData to the category with the given
 * id, which first thins its pool of quests that are already running and then picks from the rest.
 */
#include "game/core/quests/QuestsData.h"

#include "base/types/TypeBuilder.h"
#include "game/core/seasons/SeasonsManager.h"

namespace game {
namespace {

// Picks and removes in one step, so repeated calls never return the same pointer twice. The list
// must not be empty; both loops that call this check that first.
const Quest* TakeAny(Quests& quests) {
    const Quest* quest = Random::Pick(quests);
    std::erase(quests, quest);
    return quest;
}

} // namespace

void Quest::Describe(TypeBuilder<Quest>& type) {
    type.Field("id", &Quest::id)
        .Field("questTarget", &Quest::questTarget)
        .Field("targetsAmount", &Quest::targetsAmount);
    type.Field("sessionQuest", &Quest::sessionQuest).Field("reward", &Quest::reward);
    type.Field("descriptionKey", &Quest::descriptionKey).Field("icon", &Quest::icon);
}

void QuestCategoryRequirement_Season::Describe(TypeBuilder<QuestCategoryRequirement_Season>& type) {
    type.Base<QuestCategoryRequirement>().Field("seasonType", &QuestCategoryRequirement_Season::seasonType);
}

bool QuestCategoryRequirement_Season::Validate() const {
    return SeasonsManager::Instance()->IsSeasonActive(seasonType);
}

void QuestsCategory::Describe(TypeBuilder<QuestsCategory>& type) {
    type.Field("id", &QuestsCategory::id).Field("nameKey", &QuestsCategory::nameKey);
    type.Field("requirements", &QuestsCategory::requirements).Field("quests", &QuestsCategory::quests);
}

bool QuestsCategory::IsActive() const {
    // A category without requirements is active, since all_of is true for an empty range.
    return std::ranges::all_of(requirements, &QuestCategoryRequirement::Validate);
}

Quests QuestsCategory::GetRandomQuests(int amount, Quests currentQuests) const {
    Quests candidates;
    for (const Quest& quest : quests)
        candidates.push_back(&quest);
    // Current quests leave the pool in random order until only the needed number remains. With 5
    // quests, 3 of them current, and an amount of 3, two are removed and the draw yields the 2
    // others plus 1 repeat. The list of current quests is a copy, so the caller's stays intact.
    while (!currentQuests.empty() && std::ssize(candidates) > amount)
        std::erase(candidates, TakeAny(currentQuests));

    Quests drawn;
    // A pool smaller than the amount gives a shorter result.
    while (!candidates.empty() && std::ssize(drawn) < amount)
        drawn.push_back(TakeAny(candidates));
    return drawn;
}

void QuestsData::Describe(TypeBuilder<QuestsData>& type) {
    type.Field("questsCategories", &QuestsData::questsCategories);
}

const QuestsCategory* QuestsData::GetQuestsCategory(int id) const {
    const auto found = std::ranges::find(questsCategories, id, &QuestsCategory::id);
    return found != questsCategories.end() ? &*found : nullptr;
}

const Quest* QuestsData::GetQuest(int id) const {
    for (const QuestsCategory& category : questsCategories) {
        if (const auto found = std::ranges::find(category.quests, id, &Quest::id); found != category.quests.end())
            return &*found;
    }
    return nullptr;
}

std::vector<int> QuestsData::GetActiveQuestsCategoriesIds() const {
    std::vector<int> ids;
    for (const QuestsCategory& category : questsCategories) {
        if (category.IsActive())
            ids.push_back(category.id);
    }
    return ids;
}

Quests QuestsData::GetRandomQuests(int categoryId, int amount, const Quests& currentQuests) const {
    const QuestsCategory* category = GetQuestsCategory(categoryId);
    return category ? category->GetRandomQuests(amount, currentQuests) : Quests();
}

} // namespace game
