/*
 * Turns the text of a product id into a grant by searching it for fixed parts. OnPurchaseSucceeded
 * and NamesItsContent test the parts in the same order, removals first, so IAPsManager can ask the
 * second before it calls the first.
 */
#include "game/ui/purchases/PurchaseProcessor.h"

#include "game/core/flow/GameManager.h"
#include "game/core/save/DataSaver.h"

namespace game {
namespace {

constexpr std::string_view NoAds = "removeads";
constexpr std::string_view NoBills = "bills_removal_offer_1_1";
constexpr std::string_view Dollars = "dollars_";
constexpr std::string_view Premium = "premium_";

bool Contains(std::string_view id, std::string_view part) {
    return id.find(part) != id.npos;
}

std::optional<int> FindAmountAfter(const std::string& id, std::string_view prefix) {
    // For "pack_dollars_500" the prefix is found at 5 and is 8 long, so the text from 13, "500",
    // is parsed. Callers must have checked that the prefix is there: otherwise npos + 8 wraps
    // round to 7 and an unrelated piece would be read.
    return base::ParseInt(id.substr(id.find(prefix) + prefix.size()));
}

int AmountAfter(const std::string& id, std::string_view prefix) {
    if (const auto amount = FindAmountAfter(id, prefix))
        return *amount;
    // Throwing takes Deliver out before it marks the token or finalises, so the purchase is not
    // used up for nothing.
    throw base::FormatError("The product id " + id + " does not end in an amount.");
}

} // namespace

void PurchaseProcessor::OnPurchaseSucceeded(const std::string& productId, bool restored) {
    const DataSaver::Transaction transaction;
    if (Contains(productId, NoAds))
        DataSaver::Instance()->SetNoAds();
    else if (Contains(productId, NoBills))
        DataSaver::Instance()->SetNoBills();
    else if (!restored && Contains(productId, Dollars))
        GameManager::Instance()->IncreaseDollars(static_cast<float>(AmountAfter(productId, Dollars)));
    else if (!restored && Contains(productId, Premium))
        GameManager::Instance()->IncreasePremium(AmountAfter(productId, Premium));
}

bool PurchaseProcessor::NamesItsContent(const std::string& productId) {
    if (Contains(productId, NoAds) || Contains(productId, NoBills))
        return true;
    if (Contains(productId, Dollars))
        return FindAmountAfter(productId, Dollars).has_value();
    // An id with none of the parts passes. "premium_50" passes too, while "premium_big" has no
    // number and does not.
    return !Contains(productId, Premium) || FindAmountAfter(productId, Premium).has_value();
}

bool PurchaseProcessor::WasProductBought(const std::string& productId) {
    if (Contains(productId, NoAds))
        return !DataSaver::Instance()->HasAds();
    return Contains(productId, NoBills) && !DataSaver::Instance()->HasBills();
}

std::string PurchaseProcessor::GetProductType(const std::string& productId) {
    if (Contains(productId, Dollars) || Contains(productId, Premium))
        return "currency";
    if (Contains(productId, NoAds))
        return "noads";
    return Contains(productId, NoBills) ? "nobills" : "offer";
}

} // namespace game
