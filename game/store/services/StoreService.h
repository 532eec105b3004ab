#pragma once

#include "game/core/Enums.h"
#include "game/core/Vocabulary.h"
#include "game/core/clock/GameTimeSpan.h"

namespace game {

enum class StoreServiceType { Instant = 0, TimeBasedService = 1, Permanent = 2 };

/// An extra button that a service offers while it runs.
class StoreServiceContextAction {
public:
    static void Describe(base::TypeBuilder<StoreServiceContextAction>& type);
    virtual ~StoreServiceContextAction() = default;

    const std::string& ActionKey() const { return actionKey; }
    virtual void HandleAction() = 0;

private:
    std::string actionKey;
};

/// A job that the player buys on the computer. Each is a data asset of one of the kinds in ServiceKinds.h.
class StoreService {
public:
    static void Describe(base::TypeBuilder<StoreService>& type);
    virtual ~StoreService() = default;

    /// Saves refer to it, so it must never change.
    const std::string& ServiceID() const { return serviceID; }
    const std::string& NameKey() const { return nameKey; }
    const std::string& DescriptionKey() const { return descriptionKey; }
    /// Of the message after buying.
    const std::string& DoneKey() const { return doneKey; }
    const std::string& Icon() const { return icon; }
    StoreServiceType ServiceType() const { return serviceType; }
    GameTimeSpan TimeBasedServiceDuration() const { return timeBasedServiceDuration; }
    /// May be none.
    const std::shared_ptr<StoreServiceContextAction>& ContextAction() const { return contextAction; }

    PriceType GetPriceType() const { return priceType; }
    int Price() const { return price; }
    bool CanAfford() const;
    void ConsumePriceCurrency() const;
    /// Counted from 0.
    int RequiredStoreLevel() const { return requiredStoreLevel; }
    bool HasRequiredStoreLevel() const;

    virtual bool CanRun() const { return true; }
    /// For a service that lasts, also at every start-up.
    virtual void StartService() = 0;
    virtual void StopService() = 0;

private:
    std::string serviceID;
    std::string nameKey;
    std::string descriptionKey;
    std::string doneKey;
    std::string icon;
    PriceType priceType = PriceType::Money;
    int price = 0;
    int requiredStoreLevel = 0;
    StoreServiceType serviceType = StoreServiceType::Instant;
    GameTimeSpan timeBasedServiceDuration{7, 0};
    std::shared_ptr<StoreServiceContextAction> contextAction;
};

} // namespace game
