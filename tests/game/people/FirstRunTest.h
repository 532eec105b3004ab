/*
 * Plays the opening of a new game as a chain of lessons, from naming the store to ending a day,
 * each lesson being one method for a test to call. The lessons share the running program and its
 * save, so each relies on where the one before it left the player, the hands and the tutorial:
 * apples are stocked before more is ordered, and the store opens before it grows. Progress is
 * compared with the tutorial step in the save, and a wrong step throws before later taps can go
 * astray. Sales go through the base fixture, with pop-ups closed around them.
 */
#pragma once

#include "engine/render/MeshRenderer.h"
#include "game/ui/tutorial/TutorialManager.h"
#include "tests/game/people/PeopleTest.h"

#include <gmock/gmock.h>

namespace game {

/// A new player who does what the tutorial says, through the controls alone.
class FirstRunTest : public PeopleTest {
protected:
    // The base constructor has already run by now, with its paused clock and its stocked apples,
    // so the new game is begun after that and the program restarted before a lesson is played.
    FirstRunTest() {
        GameManager::Instance()->NewGame();
        Restart();
    }

    static Ref<SceneObject> Find(std::string_view path) { return engine::Scene::Find(path); }

    // Lets 0.7 seconds pass before comparing, so a step may follow its cause a little late. It
    // throws because an ASSERT would only return from this helper, and the lesson that called it
    // would run on.
    void ExpectStep(int step) {
        program.StepSeconds(0.7);
        if (Save().GetTutorialStep() != step)
            throw std::runtime_error(fmt::format("The tutorial is at {}, not {}.", Save().GetTutorialStep(), step));
        program.Read("TutorialMessageScreen/text");
    }

    void Use(const SceneObject& object) {
        program.WalkTo(object, 1.8f);
        // The middle is worked out after the walk, and half a second passes after the touch before
        // the caller looks for its effect.
        Touch(engine::VisibleBounds(object).Center());
        program.StepSeconds(0.5);
    }

    // The finger goes out in two moves and then rests for the given seconds, so the push lasts
    // until the release. From {200, 200} with a push of {0, 90} it passes {200, 245} and stays at
    // {200, 290}.
    void HoldStick(Vec2 place, Vec2 push, double seconds) {
        program.Press(place);
        program.Move(place + push / 2);
        program.Move(place + push);
        program.StepSeconds(seconds);
        program.Release();
    }

    // Leaves the lesson on the controls showing, which is where LearnTheControls takes over. The
    // name field is tapped before typing so that it is the one to take the text.
    void NameTheStore() {
        program.Read("WelcomeScreen");
        program.Tap("WelcomeScreen/confirm");
        program.Read("ShopCustomizationScreen");
        program.Tap("storeName");
        program.Type("Corner");
        program.Tap("ShopCustomizationScreen/confirm");
        program.StepSeconds(0.5);
        program.Read("ControlsTutorialScreen");
    }

    /// Walks straight ahead for that long, then drags the view round by that many pixels, as the lesson asks.
    void LearnTheControls(double walkSeconds = 0.6, float lookPixels = -60) {
        // The same gesture does two things by where it starts: at x = 200 it walks, at x = 1000 it
        // turns the view.
        HoldStick({200, 200}, {0, 90}, walkSeconds);
        // Three seconds give a message that comes too early the time to show itself, as only half
        // of the lesson is done.
        program.StepSeconds(3);
        ASSERT_FALSE(program.Sees("TutorialMessageScreen")) << "Looking around is still to be learnt.";
        HoldStick({1000, 200}, {lookPixels, 0}, 0.2);
        program.StepSeconds(2.5);
        ASSERT_TRUE(program.Sees("TutorialMessageScreen"));
        program.Read("TutorialMessageScreen/text");
    }

    void NameTheStoreAndLearnTheControls() {
        NameTheStore();
        LearnTheControls();
    }

    /// Empties the open box in hand, and takes the price that the editor then suggests.
    void EmptyBoxOnto(const Shelf& shelf) {
        // Needs an open box in hand and a shelf with room for all of its goods, since the loop
        // ends only when the box is empty.
        Face(shelf);
        while (Hands().GetGrabbedCardbox()->HasProducts()) {
            Press(ActionType::PLACE);
            program.StepSeconds(0.3);
        }
        program.StepSeconds(0.7);
        // The editor is confirmed only if it has come up by now, so the method also serves where
        // none appears.
        if (program.Sees("EditPriceScreen")) {
            program.Read("EditPriceScreen");
            program.Tap("EditPriceScreen/confirm");
        }
        program.StepSeconds(0.5);
    }

    void BinTheBox() {
        Use(*Find("TrashBin"));
        program.StepSeconds(1);
        // The next lesson starts by using something else, so the hands have to be free here.
        ASSERT_FALSE(Hands().CurrentGrabbedObject());
    }

    /// Waits as long as a line of an order may take, which grows with the orders placed to three minutes.
    void FetchDelivery() {
        Ref<CardboxGeneral> box;
        // The wait ends with the first look that finds a box other than the gift. No other loose
        // box may lie about when this is called, or that one could be fetched instead of the
        // delivery.
        Await(
            [&] {
                // A gift box leaves the choice as it was, so both {gift, A} and {A, gift} give A.
                // Of two ordinary boxes the later one wins.
                for (const Ref<CardboxGeneral>& each : World().GetAllCardboxes())
                    box = each->IsGiftBox() ? box : each;
                return bool(box);
            },
            200);
        program.StepSeconds(1.5);
        Use(box->Object());
    }

    // Windows that are not showing are passed over, so this may be called at any point between two
    // actions. It takes about two seconds even when there is nothing to close.
    void ClosePopUps() {
        program.StepSeconds(1.5);
        if (program.Sees("LevelUpWindowScreen")) {
            program.StepSeconds(3);
            program.Read("LevelUpWindowScreen");
            program.Tap("LevelUpWindowScreen/claim");
            program.StepSeconds(0.5);
        }
        for (const std::string screen : {"RateUsWindowScreen", "QuestsScreen"}) {
            if (program.Sees(screen)) {
                program.Read(screen);
                program.Tap(screen + "/close");
            }
        }
        program.StepSeconds(0.5);
    }

    // The player must already be in the register. Pop-ups are closed before the sale because Serve
    // touches things by their place on the screen, and again afterwards because the sale itself
    // may bring one up.
    void ServeNext() {
        Await([] { return !Counter().CheckoutedProducts().empty(); });
        ClosePopUps();
        Serve();
        ClosePopUps();
    }

    // The paths are tapped in the order given, so a tab has to come before the button that lies on
    // it. The shop is closed at the end only if the taps have left it open.
    void BuyOnComputer(const std::vector<std::string>& taps) {
        ClosePopUps();
        Use(*Find("Desk/Computer"));
        for (const std::string& path : taps)
            program.Tap(path);
        program.StepSeconds(0.5);
        if (program.Sees("ShopScreen"))
            program.Tap("ShopScreen/close");
    }

    void StockTheStarterApples() {
        ASSERT_EQ(World().GetAllCardboxes().size(), 1u);
        Use(World().GetAllCardboxes().front()->Object());
        ExpectStep(1);
        Press(ActionType::OPEN);
        ExpectStep(2);
        // Step 3 is not looked at: emptying the box and accepting the price happen within this one
        // call, and the tutorial is at 4 when it returns.
        EmptyBoxOnto(*Crates()->Shelves().front());
        ExpectStep(4);
        BinTheBox();
    }

    void OrderAndStockMore() {
        Use(*Find("Desk/Computer"));
        ExpectStep(5);
        // The pointing hand has to sit on the very button that the lesson wants tapped next: here
        // the one that fills the cart, then the one that buys it.
        EXPECT_TRUE(program.Sees("AddToCartButton/GuiHand"));
        program.Tap("productsPage/AddToCartButton#3");
        ExpectStep(6);
        EXPECT_TRUE(program.Sees("buyCart/GuiHand"));
        program.Tap("buyCart");
        ExpectStep(7);
        FetchDelivery();
        ExpectStep(10); // There is something to sell already.
        Press(ActionType::OPEN);
        EmptyBoxOnto(*StarterCupboard(StorageType::Shelf)->Shelves()[2]);
        ExpectStep(11);
        BinTheBox();
    }

    void OpenAndServeOneCashAndOneCardCustomer() {
        Use(*Find("OpenSign"));
        ExpectStep(12);
        EnterRegister();
        ExpectStep(13);
        // The first two customers must pay in this order, cash and then card. The dollars are read
        // anew before each sale, so each sale has to raise them by itself.
        for (const CheckoutType type : {CheckoutType::Cash, CheckoutType::Card}) {
            const float before = Save().GetDollars();
            ServeNext();
            EXPECT_EQ(Counter().GetCurrentClient()->CurrentCheckoutType(), type);
            EXPECT_GT(Save().GetDollars(), before);
        }
        ExpectStep(14);
    }

    void OpenAndServe() {
        OpenAndServeOneCashAndOneCardCustomer();
        // Two of the six sales are done by now; the loop from 2 to 5 adds the other four.
        EXPECT_THAT(program.TextOf("TutorialMessageScreen/text"), testing::EndsWith("2/6"));
        for (int sale = 2; sale < 6; ++sale)
            ServeNext();
        ExpectStep(15);
        Press(ActionType::LEAVE);

        // The offers begin with this step, and would otherwise pop up in the middle of something.
        Await([&] { return program.Sees("IncomeBonusScreen"); }, 300);
        program.Tap("IncomeBonusScreen/free");
    }

    void GrowTheStore() {
        BuyOnComputer({"managementTab", "licensesTab", "licensesPage/buy"});
        ExpectStep(16);
        // The licence comes first because step 16 is expected after it, and step 17 only once the
        // new furniture has been delivered, unpacked and put down.
        BuyOnComputer({"furnitureTab", "furniturePage/AddToCartButton", "buyCart"});
        FetchDelivery();
        Stand({-1, 0, 1.5f}, -Vec3::Right);
        Press(ActionType::OPEN);
        program.StepSeconds(1.5);
        Press(ActionType::PLACE);
        ExpectStep(17);
    }

    void WorkUntilTheDayEnds() {
        ClosePopUps();
        EnterRegister();
        while (!program.Sees("endDay")) {
            // Either goods on the counter or the button that ends the day stops the wait. Closing
            // pop-ups lets time pass, so the counter is looked at once more before a sale; with
            // the button showing and no goods left, the loop ends without one.
            Await([&] { return !Counter().CheckoutedProducts().empty() || program.Sees("endDay"); }, 600);
            ClosePopUps();
            if (!Counter().CheckoutedProducts().empty())
                ServeNext();
        }
        program.Tap("endDay");
    }
};

} // namespace game
