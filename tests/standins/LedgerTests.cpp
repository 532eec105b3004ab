/*
 * Checks that a ledger loaded with the largest 32-bit order count can still add an order without
 * overflowing.
 */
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
    // The count was cut to 1000000000 on load, so the next order gets the number after it.
    EXPECT_EQ(ledger.Add("pack").token, "test-1000000001");
}

} // namespace
} // namespace standins
