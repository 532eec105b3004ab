#pragma once

#include "base/OrderedMap.h"
#include "base/types/TypeBuilder.h"
#include "platform/bridge/JavaObject.h"

namespace standins {

/// What the test store has for sale, from assets/device/StoreCatalogue.json.
struct StoreCatalogue {
    struct Offer {
        static void Describe(base::TypeBuilder<Offer>& type);
        std::string Token() const { return basePlan + "/" + offer; }

        std::string price;       ///< As the player sees it.
        std::int64_t micros = 0; ///< Millionths of the currency.
        std::string basePlan;    ///< Only subscriptions have one.
        std::string offer;       ///< Empty for the base plan itself.
    };

    struct Item {
        static void Describe(base::TypeBuilder<Item>& type);
        bool IsSubscription() const { return !offers.front().basePlan.empty(); }
        /// The first for an empty token, and null for an unknown one.
        const Offer* FindOffer(const std::string& token) const;
        /// The title as the store lists it in the phone's language, else the title itself.
        const std::string& TitleOnThePhone() const;

        std::string id;
        std::string title;
        base::OrderedMap<std::string, std::string> titles; ///< In other languages, by language code.
        std::vector<Offer> offers;                         ///< At least one.
    };

    static void Describe(base::TypeBuilder<StoreCatalogue>& type);
    static StoreCatalogue Load();

    const Item* Find(const std::string& id) const;
    /// The item as the billing plug-in hands it out.
    platform::JavaObjectPtr ToJava(const Item& item) const;

    std::string country;
    std::string currency;
    std::vector<Item> items;
};

} // namespace standins
