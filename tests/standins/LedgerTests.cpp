#include "base/Files.h"
#include "engine/storage/Folders.h"
#include "standins/billing/Ledger.h"
#include "tests/support/Program.h"

#include <gtest/gtest.h>

namespace standins {
namespace {

TEST(Ledger, ACountOfOrdersThatWouldOverflowIsBoundedOnLoad) {
    test::Program program;
    base::CreateFolder(engine::Folders::Device());
    base::ReplaceFile(engine::Folders::Device() + "/purchases.json", R"({"orders": [], "ordersEver": 2147483647})");
    Ledger ledger = Ledger::Load();
    EXPECT_EQ(program.TakeErrors("purchases.json: ordersEver is 2147483647"), 1);
    EXPECT_EQ(ledger.Add("pack").token, "test-1000000001");
}

TEST(Ledger, AProductHasOneOrderAtATimeHoweverManyTheFileHolds) {
    test::Program program;
    base::CreateFolder(engine::Folders::Device());
    std::string orders;
    for (int i = 0; i < 20000; ++i)
        orders +=
            fmt::format(R"({}{{"productId": "{}", "token": "test-{}"}})", i ? "," : "", i % 3 ? "pack" : "coins", i);
    base::ReplaceFile(engine::Folders::Device() + "/purchases.json",
                      fmt::format(R"({{"orders": [{}], "ordersEver": 20000}})", orders));
    const Ledger ledger = Ledger::Load();
    EXPECT_EQ(program.TakeErrors("purchases.json: orders holds 20000 orders of 2 products"), 1);
    ASSERT_EQ(ledger.orders.size(), 2u);
    EXPECT_EQ(ledger.orders[0].token, "test-0");
    EXPECT_EQ(ledger.orders[1].token, "test-1");
    EXPECT_EQ(Ledger::Load().orders.size(), 2u) << "The file is mended, so the error is told once.";
}

} // namespace
} // namespace standins
