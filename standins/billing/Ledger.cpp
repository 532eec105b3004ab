#include "standins/billing/Ledger.h"

#include "base/Clock.h"
#include "base/Digest.h"
#include "base/Files.h"
#include "base/Log.h"
#include "base/types/JsonReader.h"
#include "engine/storage/Folders.h"

#include <fmt/format.h>
#include <set>

namespace standins {
namespace {

std::string LedgerPath() {
    return engine::Folders::Device() + "/purchases.json";
}

} // namespace

void Ledger::Order::Describe(base::TypeBuilder<Order>& type) {
    type.Field("productId", &Order::productId)
        .Field("token", &Order::token)
        .Field("time", &Order::time)
        .Field("pending", &Order::pending)
        .Field("acknowledged", &Order::acknowledged);
}

platform::JavaObjectPtr Ledger::Order::ToJava() const {
    const std::string receipt = base::WriteJson(*this).Dump();
    const platform::JavaObjectPtr report = platform::JavaObject::Make();
    report->Set("state", pending ? 2 : 1)
        .Set("productId", productId)
        .Set("orderId", "order-" + token)
        .Set("purchaseToken", token)
        .Set("purchaseTime", time)
        .Set("originalJson", receipt)
        .Set("signature", base::Sha1(receipt))
        .Set("quantity", 1);
    // A paid pack that was never consumed has not been delivered either, so it comes back as new.
    report->Set("restored", acknowledged);
    return report;
}

void Ledger::Describe(base::TypeBuilder<Ledger>& type) {
    type.Field("orders", &Ledger::orders).Field("ordersEver", &Ledger::ordersEver);
}

Ledger Ledger::Load() {
    Ledger ledger;
    if (base::FileExists(LedgerPath()))
        base::JsonReader().Read(base::Json::Parse(base::ReadFile(LedgerPath())), ledger);
    // The next order counts on from it, which must not overflow.
    constexpr int MostOrders = 1'000'000'000;
    if (ledger.ordersEver < 0 || ledger.ordersEver > MostOrders) {
        const int bounded = std::clamp(ledger.ordersEver, 0, MostOrders);
        base::LogError("{}: ordersEver is {}, outside 0 to {}; it reads as {}.", LedgerPath(), ledger.ordersEver,
                       MostOrders, bounded);
        ledger.ordersEver = bounded;
    }
    // The store holds one order of a product until it is consumed, so a file with more is damaged: the first of each
    // stays, and the file is mended at once so that the error is told once.
    std::set<std::string> products;
    const std::size_t read = ledger.orders.size();
    std::erase_if(ledger.orders, [&](const Order& order) { return !products.insert(order.productId).second; });
    if (ledger.orders.size() < read) {
        base::LogError("{}: orders holds {} orders of {} products, but a product has one at a time; the later ones are "
                       "dropped.",
                       LedgerPath(), read, products.size());
        ledger.Save();
    }
    return ledger;
}

void Ledger::Save() const {
    base::ReplaceFile(LedgerPath(), base::WriteJson(*this).Dump(true));
}

Ledger::Order* Ledger::Find(const std::string& productId) {
    const auto found = std::ranges::find(orders, productId, &Order::productId);
    return found != orders.end() ? &*found : nullptr;
}

Ledger::Order& Ledger::Add(const std::string& productId) {
    const std::int64_t now = (base::Clock::UtcTicks() - base::UnixEpochTicks) / (base::TicksPerSecond / 1000);
    return orders.emplace_back(productId, fmt::format("test-{}", ++ordersEver), now);
}

void Ledger::Remove(const std::string& token) {
    std::erase_if(orders, [token](const Order& order) { return order.token == token; });
}

} // namespace standins
