/*
 * Plays a shop through the computer's cart page: a watched video earns the discount, which
 * outlasts a cleared cart and ends with the next purchase. Prices shown on the page are compared
 * with those ProductManager gives.
 */
#include "game/core/catalogue/ProductManager.h"
#include "game/store/orders/StoreCart.h"
#include "tests/game/bank/BankTest.h"

namespace game {
namespace {

class CartDiscount : public BankTest {
protected:
    static ProductManager& Products() { return *ProductManager::Instance(); }
    // The cart's price before any discount, worked out anew at each call, so it follows what the
    // cart holds then.
    static float FullPrice() { return Products().GetStoreCart()->GetPrice(); }
    static std::string Dollars(float amount) { return "$" + ToFixed(amount); }

    void WatchVideo() {
        program.Tap("discount");
        program.StepSeconds(5.5);
        ASSERT_TRUE(program.Sees("TestAd"));
        program.Tap("TestAd/close");
        program.StepSeconds(1.2);
    }
};

TEST_F(CartDiscount, AVideoTakesAFifthOffUntilTheNextCartIsBought) {
    Play(Veteran(1000));
    program.StepSeconds(2);
    Game().OpenComputer();
    program.Tap("AddToCartButton");
    program.Tap("CartRow/plus");
    EXPECT_EQ(program.TextOf("cartPrice"), Dollars(FullPrice()));

    WatchVideo();
    EXPECT_TRUE(Products().DiscountActive());
    EXPECT_FLOAT_EQ(Products().GetCurrentCartPrice(), FullPrice() * 0.8f);
    EXPECT_EQ(program.TextOf("cartPrice"), Dollars(FullPrice() * 0.8f));
    EXPECT_FALSE(program.Sees("discount"));

    // Emptying the cart keeps what the video earned.
    program.Tap("clear");
    program.Tap("AddToCartButton");
    const float discounted = FullPrice() * 0.8f;
    EXPECT_EQ(program.TextOf("cartPrice"), Dollars(discounted));

    // Leaves exactly four fifths of the price in hand. At the full price CanBuyCurrentCart would
    // be false, so both the check and the charge have to use the discount.
    Game().DecreaseDollars(Save().GetDollars() - discounted);
    EXPECT_TRUE(Products().CanBuyCurrentCart());
    program.Tap("buyCart");
    program.StepSeconds(0.5);
    EXPECT_NEAR(Save().GetDollars(), 0, 0.001f);
    EXPECT_FALSE(Products().DiscountActive());

    Game().IncreaseDollars(100);
    Game().OpenComputer();
    program.Tap("AddToCartButton");
    EXPECT_EQ(program.TextOf("cartPrice"), Dollars(FullPrice()));
    // The spent discount can be earned again.
    EXPECT_TRUE(program.Sees("discount"));
}

} // namespace
} // namespace game
