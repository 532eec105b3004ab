#pragma once

#include "game/core/seasons/SeasonsData.h"

namespace game {

struct Quest {
    static void Describe(TypeBuilder<Quest>& type);

    int id = 0; ///< Unique over all categories.
    QuestTarget questTarget{};
    float targetsAmount = 1;
    bool sessionQuest = false; ///< Must be done in one sitting.
    int reward = 0;            ///< Dollars.
    std::string descriptionKey;
    std::string icon;
};

using Quests = std::vector<const Quest*>;

class QuestCategoryRequirement {
public:
    virtual ~QuestCategoryRequirement() = default;
    virtual bool Validate() const = 0;
};

class QuestCategoryRequirement_Season : public QuestCategoryRequirement {
public:
    static void Describe(TypeBuilder<QuestCategoryRequirement_Season>& type);
    bool Validate() const override;

private:
    SeasonType seasonType{};
};

/// A pool of quests with a tab of its own. Category 0 holds the daily ones.
struct QuestsCategory {
    static void Describe(TypeBuilder<QuestsCategory>& type);

    bool IsActive() const;
    /// Repeats a current quest only when the pool is too small to avoid it.
    Quests GetRandomQuests(int amount, Quests currentQuests) const;

    int id = 0;
    std::string nameKey;
    std::vector<std::shared_ptr<QuestCategoryRequirement>> requirements;
    std::vector<Quest> quests;
};

class QuestsData {
public:
    static void Describe(TypeBuilder<QuestsData>& type);

    /// Both may be null.
    const QuestsCategory* GetQuestsCategory(int id) const;
    const Quest* GetQuest(int id) const;
    std::vector<int> GetActiveQuestsCategoriesIds() const;
    Quests GetRandomQuests(int categoryId, int amount, const Quests& currentQuests) const;

private:
    std::vector<QuestsCategory> questsCategories;
};

} // namespace game
