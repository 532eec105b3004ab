/*
 * Checks on several screen shapes and in two languages that messages, banners, pointers and panels
 * do not cover what the player needs to touch or read. Each test brings about a situation, takes
 * screen rectangles of widgets or of things in the world and compares them through Overlap or
 * ControlsUnder. Screen size is set before a restart and the language after it, so the interface
 * is built for the shape and then shows the right words. Further tests check that messages vanish
 * with their cause, that the tutorial's hand points cleanly and that system sheets come one by
 * one.
 */
#include "base/Files.h"
#include "engine/localisation/Localisation.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Application.h"
#include "engine/storage/Folders.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Stick.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/View.h"
#include "game/core/LocalizationManager.h"
#include "game/core/economy/StoreLevelManager.h"
#include "game/core/flow/GameManager.h"
#include "game/core/flow/Hub.h"
#include "game/store/fixtures/OpenShop.h"
#include "game/store/orders/OrdersManager.h"
#include "game/store/orders/StoreCart.h"
#include "game/store/world/Environment.h"
#include "game/ui/giftbox/GiftBoxManager.h"
#include "game/ui/hub/MainUIManager.h"
#include "game/ui/hud/TopLeftView.h"
#include "game/ui/quests/QuestsScreen.h"
#include "game/ui/tutorial/TutorialMessageScreen.h"
#include "tests/game/people/PeopleTest.h"
#include <filesystem>
#include <gmock/gmock.h>

namespace game {
namespace {

using base::Rect, engine::Widget;

// The ratios are 16:9, 20:9 and 4:3, so a layout is tried on a middling, a very wide and a rather
// square screen.
constexpr std::pair<int, int> ScreenShapes[] = {{1280, 720}, {1600, 720}, {1280, 960}};
/// Every shape in English, and the first one read from the right.
constexpr struct {
    // Order matters in this table: the English row of a shape stands before its Arabic one. Some
    // tests store a rectangle in the English round and look it up in the Arabic round with at(),
    // which throws when nothing was stored.
    std::pair<int, int> shape;
    const char* language;
} ShapesAndLanguages[] = {
    {ScreenShapes[0], "en"}, {ScreenShapes[1], "en"}, {ScreenShapes[2], "en"}, {ScreenShapes[0], "ar"}};

// Rectangles must share more than one pixel on both axes to count. With a from 0 to 10 and b
// starting at 9, left becomes 10 and right is 10, so they do not overlap; with b starting at 8,
// left is 9 and they do. An empty rectangle overlaps nothing.
bool Overlap(const Rect& a, const Rect& b) {
    // A pixel of touching edges is not in the way.
    const float left = std::max(a.position.x, b.position.x) + 1, bottom = std::max(a.position.y, b.position.y) + 1;
    const float right = std::min(a.position.x + a.size.x, b.position.x + b.size.x);
    const float top = std::min(a.position.y + a.size.y, b.position.y + b.size.y);
    return left < right && bottom < top;
}

// A cast to the wrong kind yields an empty reference, so the chain is true for these five kinds
// only. Labels and plain pictures do not count as controls.
bool IsControl(const Ref<Widget>& widget) {
    return widget.As<engine::Button>() || widget.As<engine::Toggle>() || widget.As<engine::Slider>() ||
           widget.As<engine::TextField>() || widget.As<engine::Stick>();
}

/// The paths of the controls that take touches and that the rectangle lies on, but for `spared` and what is in it.
std::vector<std::string> ControlsUnder(const Rect& cover, const SceneObject* spared = nullptr) {
    // Paths are gathered instead of a mere count, so that a failed expectation of an empty list
    // prints which controls are covered. A control that takes no input at the moment is left out,
    // since nothing is lost by covering it.
    std::vector<std::string> under;
    for (const Ref<Widget>& widget : engine::Scene::FindAll<Widget>()) {
        if (!IsControl(widget) || !widget->TakesInput() || (spared && widget->Object().IsWithin(*spared)))
            continue;
        if (Overlap(cover, widget->ScreenRect()))
            under.push_back(widget->Object().Path());
    }
    return under;
}

/// On the screen and more than half opaque: a banner that is fading out no longer counts.
bool Drawn(std::string_view path) {
    // Sees has to come first: with no match, at(0) would throw instead of giving a plain false.
    return drive::Driver::Sees(path) && drive::Driver::FindAll(path).at(0)->Get<Widget>()->Opacity() > 0.5f;
}

// Takes the first match and throws when there is none. Callers therefore assert that the path is
// seen wherever it may be absent.
Rect RectOf(std::string_view path) {
    return drive::Driver::FindAll(path).at(0)->Get<Widget>()->ScreenRect();
}

/// Where a flat picture is drawn on the screen, in pixels.
Rect SpriteOnScreen(const engine::SpriteRenderer& sprite) {
    const base::Affine& world = sprite.Object().World();
    // Half the size is laid along the sprite's own world axes, so its turn and scale are already
    // in the four corners.
    const Vec3 across = world.x * (sprite.size.x / 2), up = world.y * (sprite.size.y / 2);
    // The box starts inside out, with the low corner at the largest number and the high one at its
    // negative, so the first projected corner sets both.
    Vec2 low{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()}, high = -low;
    for (const Vec3 corner : {world.origin - across - up, world.origin - across + up, world.origin + across - up,
                              world.origin + across + up}) {
        // Only x and y of the projection are used. The result makes sense for corners in front of
        // the camera, so a caller has to make sure that the sprite is there.
        const Vec3 pixel = engine::Camera::Main()->WorldToScreen(corner);
        low = {std::min(low.x, pixel.x), std::min(low.y, pixel.y)};
        high = {std::max(high.x, pixel.x), std::max(high.y, pixel.y)};
    }
    return {low, high - low};
}

// Gives the text in the language selected at the time of the call, so a test has to select the
// language first.
std::string Localized(std::string_view key) {
    return LocalizationManager::GetLocalizedString(key, false);
}

/// How far along the ray it first meets a mesh of the object or below it, each taken as its own turned box.
float DistanceToMeshes(const base::Ray& ray, const SceneObject& object) {
    // Infinity stands for no hit at all, so a caller that asks whether the mesh lies farther than
    // a point gets the right answer without a special case.
    float nearest = std::numeric_limits<float>::infinity();
    for (const Ref<engine::MeshRenderer>& renderer : object.GetAllInChildren<engine::MeshRenderer>()) {
        if (!renderer->GetMesh() || !renderer->Object().IsActive())
            continue;
        // The ray is moved into the mesh's own space, where the turned box lies along the axes.
        // The direction is not normalised again, so a distance along the local ray equals the one
        // along the world ray and results of differently scaled meshes can be compared.
        const base::Affine local = renderer->Object().World().Inverse();
        const Vec3 origin = local.Point(ray.origin), direction = local.Vector(ray.direction);
        const base::Bounds& box = renderer->GetMesh()->LocalBounds();
        // The stretch of the ray inside the box is narrowed axis by axis. Entering starts at 0, so
        // nothing behind the origin counts, and an origin inside the box gives 0. Leaving starts
        // at the nearest hit so far, so a box farther away cannot replace it.
        float enter = 0, leave = nearest;
        const auto along = [](Vec3 v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; };
        for (int axis = 0; axis < 3; ++axis) {
            const float from = along(origin, axis), step = along(direction, axis);
            const float low = along(box.min, axis), high = along(box.max, axis);
            // A ray parallel to this pair of sides never crosses them, and dividing by its step
            // would be useless. It either runs between them, which limits nothing, or misses the
            // box, which a leave of -1 records because enter is never below 0.
            if (std::abs(step) < 1e-6f) {
                if (from < low || from > high)
                    leave = -1;
                continue;
            }
            // The two crossings come in either order, depending on the direction. With sides at 1
            // and 3, starting at 0 with step 1 gives 1 and 3, while starting at 4 with step -1
            // gives 3 and 1; min and max put both cases right.
            const float a = (low - from) / step, b = (high - from) / step;
            enter = std::max(enter, std::min(a, b));
            leave = std::min(leave, std::max(a, b));
        }
        if (enter <= leave)
            nearest = enter;
    }
    return nearest;
}

} // namespace

// Adds to the people fixture the set-up that the tests of the gift's pointers and of its countdown
// share.
class NothingInTheWay : public PeopleTest {
protected:
    /// On a screen of that shape in that language, the first gift ever, the one with the pointers, waits outside.
    Ref<CardboxGeneral> FirstGift(std::pair<int, int> shape, const char* language) {
        // The stored gift data is cleared after the restart and before the spawn. Otherwise a gift
        // from an earlier round would count and this would not be the first one. The caller should
        // assert that the returned reference is set.
        program.SetScreenSize(shape.first, shape.second);
        Restart();
        engine::Localisation::Select(language);
        GiftBoxManager::Instance()->DebugResetData();
        GiftBoxManager::Instance()->SpawnInitialGiftBox();
        return Environment::Instance()->GetGiftBoxCardbox();
    }
};

TEST_F(NothingInTheWay, TheComputersNewsCoversNoEntryNorButtonNorCounter) {
    for (const auto& [shape, language] : ShapesAndLanguages) {
        program.SetScreenSize(shape.first, shape.second);
        Restart();
        engine::Localisation::Select(language);
        GameManager::Instance()->OpenComputer();
        program.Tap("managementTab");
        program.Tap("servicesTab");
        // The box collection's own news, then the longest that may come while the computer is open, the dirty floor's.
        program.Tap("StoreServiceEntry#0/buy");
        Hub().EnqueueMessage(Localized("MESSAGE_DIRTY_FLOOR"), 3);
        for (const char* news : {"SERVICE_GARBAGE_DONE", "MESSAGE_DIRTY_FLOOR"}) {
            // The first letter tells the two messages apart: "SERVICE..." is up half a second
            // after the purchase, while the queued "MESSAGE..." needs three more seconds until the
            // first has made way. The assertion on the text proves that the wait was right.
            program.StepSeconds(news[0] == 'S' ? 0.5 : 3);
            const std::string seen = fmt::format("{}x{} {} {}", shape.first, shape.second, language, news);
            ASSERT_EQ(program.TextOf("TimedMessageScreen/message"), Localized(news)) << seen;
            const Rect banner = RectOf("TimedMessageScreen/banner");
            EXPECT_THAT(ControlsUnder(banner), testing::IsEmpty()) << seen;
            // The words that must stay readable come from two places, the shop screen and the
            // currency counters, and are tested in one list.
            std::vector<Ref<engine::Label>> words =
                program.FindAll("ShopScreen").at(0)->GetAllInChildren<engine::Label>();
            for (const Ref<engine::Label>& counter :
                 program.FindAll("CurrencyCounters").at(0)->GetAllInChildren<engine::Label>())
                words.push_back(counter);
            for (const Ref<engine::Label>& label : words) {
                // Labels off the screen cannot be covered. The "adding" label of the counters,
                // which shows a gain, is left out as well; the next test looks after its place.
                const bool drawn = label->IsOnScreen() && label->Object().Name() != "adding";
                EXPECT_FALSE(drawn && Overlap(banner, label->ScreenRect())) << seen << " " << label->Object().Path();
            }
        }
    }
}

TEST_F(NothingInTheWay, AGainShowsBesideTheMoneyOnNoButtonNorWords) {
    for (const auto& [shape, language] : ShapesAndLanguages) {
        program.SetScreenSize(shape.first, shape.second);
        Restart();
        engine::Localisation::Select(language);
        // A line on its way, so that the delivery banner offers both of its speed-ups below the counters.
        StoreCart cart;
        cart.AddToCart(Product(Bread), 1);
        cart.ConfirmNewOrders();
        // The three places build on each other in one run. The tasks are opened over play and
        // hidden again before the computer opens, so the order of the list cannot be changed
        // freely.
        for (const char* where : {"play", "tasks", "computer"}) {
            if (where == std::string_view("tasks"))
                Hub().questsScreen->Show();
            if (where == std::string_view("computer")) {
                Hub().questsScreen->Hide();
                GameManager::Instance()->OpenComputer();
            }
            program.StepSeconds(0.6);
            // The amount has four digits and cents, which makes the gain's text wide. It is looked
            // at a quarter of a second later, because it shows only briefly.
            GameManager::Instance()->IncreaseDollars(1029.30f);
            program.StepSeconds(0.25);
            const std::string seen = fmt::format("{}x{} {} {}", shape.first, shape.second, language, where);
            ASSERT_TRUE(program.Sees("CurrencyCounters/adding")) << seen;
            const Ref<engine::Label> gain = program.FindAll("CurrencyCounters/adding").at(0)->Get<engine::Label>();
            EXPECT_THAT(ControlsUnder(gain->ScreenRect()), testing::IsEmpty()) << seen;
            for (const Ref<engine::Label>& label : engine::Scene::FindAll<engine::Label>()) {
                // The gain would always overlap itself, and a label without text shows nothing
                // that could be covered.
                const bool drawn = label != gain && label->IsOnScreen() && !label->Text().empty();
                EXPECT_FALSE(drawn && Overlap(gain->ScreenRect(), label->ScreenRect()))
                    << seen << " " << label->Object().Path();
            }
        }
    }
}

TEST_F(NothingInTheWay, TheBottomLineLeavesThePaymentPanelsFree) {
    // Remembers where the confirm button stood in English for each shape and payment, so that the
    // Arabic round can demand the very same rectangle.
    std::map<std::pair<std::pair<int, int>, CheckoutType>, Rect> confirmInEnglish;
    for (const auto& [shape, language] : ShapesAndLanguages) {
        const auto [width, height] = shape;
        program.SetScreenSize(width, height);
        for (const CheckoutType payment : {CheckoutType::Cash, CheckoutType::Card}) {
            Restart();
            engine::Localisation::Select(language);
            // The steps follow a real sale: the register is entered, a customer invited and the
            // goods scanned before a payment can begin.
            EnterRegister();
            InviteToCounter();
            ScanAll();
            // With an order on its way, so that the delivery banner and its speed-ups stand at the top.
            StoreCart cart;
            cart.AddToCart(Product(Bread), 1);
            cart.ConfirmNewOrders();
            // The way of paying is forced here, so both panels get their turn whatever the
            // customer would have chosen.
            Counter().StartPayment(payment);
            program.StepSeconds(0.5);
            const std::string seen = fmt::format("{}x{} {} {}", width, height, language, int(payment));
            // First the hint that says how to pay, then the news that the day is over.
            ASSERT_TRUE(program.Sees("MessageScreen/line")) << seen;
            EXPECT_THAT(ControlsUnder(RectOf("MessageScreen/line")), testing::IsEmpty()) << seen;
            // The panel keeps its place beside the till in every language, clear of the quests button and the delivery
            // banner's speed-ups.
            Hub().topLeftView->ShowQuestsButton();
            program.Step();
            ASSERT_TRUE(program.Sees("quests")) << seen;
            ASSERT_TRUE(program.Sees("NextDeliveryScreen/speedUpAdvert")) << seen;
            const std::string name = payment == CheckoutType::Cash ? "GiveChangeScreen" : "TerminalScreen";
            // The screen's object limits the search below to the controls of the payment panel,
            // whichever of the two is open.
            const SceneObject& screen = *engine::Scene::Find(name);
            const Rect confirm = RectOf(name + "/confirm");
            if (language == std::string_view("en"))
                confirmInEnglish[{shape, payment}] = confirm;
            else
                EXPECT_EQ(confirm, confirmInEnglish.at({shape, payment})) << seen;
            for (const Ref<Widget>& control : engine::Scene::FindAll<Widget>()) {
                if (IsControl(control) && control->Object().IsWithin(screen)) {
                    for (const std::string_view other :
                         {"quests", "NextDeliveryScreen/speedUpPremium", "NextDeliveryScreen/speedUpAdvert"}) {
                        EXPECT_FALSE(Overlap(control->ScreenRect(), RectOf(other)))
                            << seen << " " << control->Object().Path() << " on " << other;
                    }
                }
            }

            // Changing to night while the panel is open replaces the hint about paying by the one
            // about no new customers. The text is checked too, or the rectangle might belong to
            // the old line.
            GameTimeManager::Instance()->ChangeDayState(DayStateType::Night, false);
            program.StepSeconds(0.5);
            EXPECT_EQ(program.TextOf("MessageScreen/message"), Localized("HINT_NO_NEW_CUSTOMERS")) << seen;
            EXPECT_THAT(ControlsUnder(RectOf("MessageScreen/line")), testing::IsEmpty()) << seen;
            // The longest of the store's hints, when the last goods have gone through the till.
            GameManager::Instance()->ShowInfoMessage(Localized("HINT_ALL_PRODUCTS_SOLD"), false);
            program.StepSeconds(0.5);
            EXPECT_THAT(ControlsUnder(RectOf("MessageScreen/line")), testing::IsEmpty()) << seen;
        }
    }
}

TEST_F(NothingInTheWay, TheDeliverySaysOneThingAtATimeAndNothingOverItsBoxes) {
    const std::string_view news[] = {"NextDeliveryScreen/time", "NextDeliveryScreen/ready"};
    for (const auto& [shape, language] : ShapesAndLanguages) {
        const auto [width, height] = shape;
        program.SetScreenSize(width, height);
        // The wait for the first delivery ends as soon as the world holds any box. One left over
        // from the round before would end it at once, so they are removed first.
        for (const Ref<CardboxGeneral>& box : World().GetAllCardboxes())
            box->Object().Destroy();
        Restart();
        engine::Localisation::Select(language);
        const std::string seen = fmt::format("{}x{} {}", width, height, language);
        // Just ordered at the computer, with a second line still on its way when the first arrives.
        const Vec3 computer{-4.4f, 0, 1.4f};
        Stand(computer, {0.5f, 0, -1});
        // Two lines with different goods give two arrivals, which leaves a gap in which news of
        // the first and countdown to the second compete for the banner.
        StoreCart cart;
        cart.AddToCart(Product(Bread), 3);
        cart.AddToCart(Product(Cereal), 2);
        cart.ConfirmNewOrders();
        Await([] { return !World().GetAllCardboxes().empty(); }, 60);
        // Each true adds one, so these are counts of frames out of 180. The news must show in more
        // than 60 of them, and not a single frame may draw news and countdown together.
        int arrival = 0, both = 0;
        for (int frame = 0; frame < 60 * 3; ++frame) {
            program.Step();
            arrival += Drawn(news[1]);
            both += Drawn(news[0]) && Drawn(news[1]);
        }
        EXPECT_GT(arrival, 60) << seen;
        EXPECT_EQ(both, 0) << seen;
        // Once the news is over, the same banner has to go back to counting down, because the
        // second line is still outstanding.
        program.StepSeconds(0.5);
        EXPECT_TRUE(Drawn(news[0]) && !Drawn(news[1])) << seen << ": the countdown to the second line comes back";

        // Looking out at the boxes as they come, straight at them and down at the floor on the way to them.
        Await([] { return OrdersManager::Instance()->Orders().empty(); }, 60);
        program.StepSeconds(1);
        // The mean of the positions, summed up share by share: with two boxes at x 2 and 4 it adds
        // 1 and 2 and gets 3.
        Vec3 middle;
        const auto boxes = World().GetAllCardboxes();
        for (const Ref<CardboxGeneral>& box : boxes)
            middle = middle + box->Object().Position() / float(boxes.size());
        const Vec3 eye = engine::Camera::Main()->Object().Position();
        // The height is set to 0 before normalising, so this is a level direction. The second aim
        // is then a point on the floor three units towards the boxes.
        const Vec3 ahead = Vec3{middle.x - eye.x, 0, middle.z - eye.z}.Normalized();
        for (const Vec3 aim : {middle, Vec3{eye.x, 0, eye.z} + ahead * 3}) {
            program.AimAt(aim);
            program.Step();
            for (const std::string_view message : news) {
                // A message that is not drawn at this moment covers nothing, and its rectangle
                // would say nothing about the view.
                if (!Drawn(message))
                    continue;
                for (const Ref<CardboxGeneral>& box : boxes)
                    EXPECT_FALSE(Overlap(RectOf(message), OnScreen(box->Object()))) << seen << " " << message;
            }
        }
    }
}

// What the customer holds out is tapped to take the payment, so from the till it shows whole, in front of the till's
// screen and off the controls.
TEST_F(NothingInTheWay, TheCustomersPaymentIsHeldOutInFullViewOfTheTill) {
    // This list has its own 4:3 shape, and no language is chosen, because what is tested is a
    // thing in the world and not a text.
    for (const auto& [width, height] : {std::pair(1280, 720), std::pair(1600, 720), std::pair(1024, 768)}) {
        program.SetScreenSize(width, height);
        for (const CheckoutType payment : {CheckoutType::Cash, CheckoutType::Card}) {
            Restart();
            // The first sale of a store is paid in cash and the second by card.
            Save().IncreaseCheckouts(int(payment) - Save().GetCheckouts());
            EnterRegister();
            InviteToCounter();
            ScanAll();
            const std::string seen = fmt::format("{}x{} {}", width, height, int(payment));
            // The assertions come before the first use: without the money there is nothing to
            // measure, and with the other payment the round would test the wrong thing.
            ASSERT_TRUE(Money()) << seen;
            ASSERT_EQ(Counter().GetCurrentClient()->CurrentCheckoutType(), payment) << seen;
            const SceneObject& money = Money()->Object();
            const Rect drawn = OnScreen(money);
            // All four edges have to lie on the screen, so a note or card that is cut off anywhere
            // fails.
            EXPECT_TRUE(drawn.position.x >= 0 && drawn.position.y >= 0 && drawn.position.x + drawn.size.x <= width &&
                        drawn.position.y + drawn.size.y <= height)
                << seen;
            EXPECT_THAT(ControlsUnder(drawn), testing::IsEmpty()) << seen;

            const Vec3 eye = engine::Camera::Main()->Object().Position();
            const base::Bounds bounds = engine::VisibleBounds(money);
            // The amount to pay hangs on the till, so its parent stands for the till as a whole,
            // meshes below it included.
            const SceneObject& till = *engine::Scene::Find("ToPay")->Parent();
            // The lowest three bits of the number choose the smaller or larger value on each axis,
            // so 0 to 7 run through the corners: 5 is binary 101 and takes max x, min y and max z.
            // Number 8 is the middle.
            for (int corner = 0; corner < 9; ++corner) {
                // The middle, and each corner of the note or card a little inside it.
                const Vec3 edge{corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                                corner & 4 ? bounds.max.z : bounds.min.z};
                // Going only seven tenths of the way from the middle to the corner keeps the point
                // off the very rim, where a corner of the box may not belong to the thing itself.
                const Vec3 point = corner == 8 ? bounds.Center() : base::Lerp(bounds.Center(), edge, 0.7f);
                const base::Ray ray{eye, (point - eye).Normalized()};
                // The till may lie behind the point but not before it. A ray that misses the till
                // gives infinity and passes as well.
                EXPECT_GT(DistanceToMeshes(ray, till), Distance(eye, point)) << seen << " point " << corner;
            }
        }
    }
}

// A gift may come while a customer stands at the till: its news leaves the customer's face, the goods and the amount
// due in view.
TEST_F(NothingInTheWay, TheGiftsNewsAtTheTillLeavesTheCustomerAndTheTillInView) {
    for (const auto& [shape, language] :
         {std::pair(std::pair(1280, 720), "en"), std::pair(std::pair(1600, 720), "en"),
          std::pair(std::pair(1024, 768), "en"), std::pair(std::pair(1280, 720), "ar")}) {
        const auto [width, height] = shape;
        program.SetScreenSize(width, height);
        Restart();
        engine::Localisation::Select(language);
        // The tutorial's longest objective stands in its panel, as it does over the first customers.
        Hub().tutorialScreen->ShowMessage(Localized("TUTORIAL_OBJECTIVE"), Localized("TUTORIAL_14") + " 4/6");
        // The step's text is lengthened by a count, so that the panel is as full as in play.
        EnterRegister();
        const Ref<StoreClient> client = InviteToCounter();
        // With the stored data cleared, the spawn counts as the first gift and its notice appears
        // while the customer is at the till.
        GiftBoxManager::Instance()->DebugResetData();
        GiftBoxManager::Instance()->SpawnInitialGiftBox();
        program.StepSeconds(0.5);
        const std::string seen = fmt::format("{}x{} {}", width, height, language);
        ASSERT_TRUE(Drawn("GiftBoxReady/notice")) << seen;
        const Rect notice = RectOf("GiftBoxReady/notice");
        EXPECT_TRUE(notice.position.x >= 0 && notice.position.x + notice.size.x <= float(width)) << seen;
        const Rect head = OnScreen(*client->Object().Find("Head"));
        EXPECT_FALSE(Overlap(notice, head)) << seen << " head";
        // Compared with the whole till and not just with the figures on it, which is stricter than
        // the amount alone would need.
        EXPECT_FALSE(Overlap(notice, OnScreen(*engine::Scene::Find("ToPay")->Parent()))) << seen << " till";
        for (const Ref<ShopProduct>& good : Counter().CheckoutedProducts())
            EXPECT_FALSE(Overlap(notice, OnScreen(good->Object()))) << seen << " goods";
        for (const char* other : {"TutorialMessageScreen/content", "MessageScreen/line"}) {
            // Neither of these has to be up. Drawn is asked first, so a hidden panel cannot fail
            // the test, and RectOf is not called for a path that is absent.
            EXPECT_FALSE(Drawn(other) && Overlap(notice, RectOf(other))) << seen << " " << other;
        }
        EXPECT_THAT(ControlsUnder(notice), testing::IsEmpty()) << seen;
        // Half a second has passed already, so the notice has to be gone three and a half seconds
        // after the gift came.
        program.StepSeconds(3);
        EXPECT_FALSE(Drawn("GiftBoxReady/notice")) << seen;
    }
}

// News and the gift's notice may already be up when the player steps in behind the counter: they move aside at once,
// and back when the player leaves.
TEST_F(NothingInTheWay, NewsAlreadyUpMovesAsideAsThePlayerStepsIntoTheTillAndBackAsTheyLeave) {
    program.SetScreenSize(1280, 720);
    Restart();
    program.WalkTo({1.8f, 0, 1.2f});
    // Thirty seconds keep the news up over all the steps of this test, so a banner that moves is
    // not mistaken for one that ended.
    Hub().EnqueueMessage(Localized("MESSAGE_DIRTY_FLOOR"), 30);
    GiftBoxManager::Instance()->DebugResetData();
    GiftBoxManager::Instance()->SpawnInitialGiftBox();
    program.StepSeconds(0.2);
    const char *const banner = "TimedMessageScreen/banner", *const notice = "GiftBoxReady/notice";
    ASSERT_TRUE(Drawn(banner) && Drawn(notice));
    // Both places are noted before the player enters, as the measure for moving aside and for
    // coming back.
    const Rect bannerOutside = RectOf(banner), noticeOutside = RectOf(notice);
    // Touching the counter puts the player behind it. The assertion on PlayerInCheckout makes sure
    // of that before anything is compared.
    Touch(Counter().Object().Position() + Vec3::Up * 0.5f);
    program.StepSeconds(0.7);
    ASSERT_TRUE(Counter().PlayerInCheckout());
    ASSERT_TRUE(Drawn(banner) && Drawn(notice));
    const Rect till = OnScreen(*engine::Scene::Find("ToPay")->Parent());
    for (const auto& [path, outside] : {std::pair(banner, bannerOutside), std::pair(notice, noticeOutside)}) {
        // A changed place alone would not do, nor would a free till alone: the message must have
        // moved sideways and must be clear of the till.
        EXPECT_NE(RectOf(path).position.x, outside.position.x) << path;
        EXPECT_FALSE(Overlap(RectOf(path), till)) << path;
    }
    Press(ActionType::LEAVE);
    program.StepSeconds(0.5);
    EXPECT_EQ(RectOf(banner).position.x, bannerOutside.position.x);
}

TEST_F(NothingInTheWay, NewsAtTheTillLeavesTheCustomerAndTheAmountOnItsScreenInView) {
    for (const auto& [shape, language] : ShapesAndLanguages) {
        const auto [width, height] = shape;
        program.SetScreenSize(width, height);
        Restart();
        engine::Localisation::Select(language);
        EnterRegister();
        const Ref<StoreClient> client = InviteToCounter();
        // After the scan the customer holds out the payment, which is compared with the banner
        // below; without it there would be no money to ask for its object.
        ScanAll();
        // The longest news of the store, as a dirty floor brings it while a customer pays.
        Hub().EnqueueMessage(Localized("MESSAGE_DIRTY_FLOOR"), 3);
        program.StepSeconds(0.5);
        const std::string seen = fmt::format("{}x{} {}", width, height, language);
        ASSERT_TRUE(program.Sees("TimedMessageScreen/banner")) << seen;
        const Rect banner = RectOf("TimedMessageScreen/banner"),
                   till = OnScreen(*engine::Scene::Find("ToPay")->Parent());
        // The positions and sizes go into the failure text, so that it shows by how many pixels
        // the two meet.
        EXPECT_FALSE(Overlap(banner, till)) << seen << " banner " << banner.position.y << "+" << banner.size.y
                                            << " till " << till.position.y << "+" << till.size.y;
        const Rect head = OnScreen(*client->Object().Find("Head"));
        EXPECT_FALSE(Overlap(banner, head))
            << seen << " head " << head.position.x << "+" << head.size.x << " banner " << banner.position.x;
        EXPECT_FALSE(Overlap(banner, OnScreen(Money()->Object()))) << seen << " payment";
        EXPECT_THAT(ControlsUnder(banner), testing::IsEmpty()) << seen;
    }
}

TEST_F(NothingInTheWay, TheEndOfTheDayIsOfferedBesideTheThumbAndNotOverTheTill) {
    for (const auto& [width, height] : ScreenShapes) {
        program.SetScreenSize(width, height);
        Restart();
        EnterRegister();
        InviteToCounter();
        // Night falls while the customer is still at the till. The end of the day is offered only
        // after this sale, so the test serves first and then waits for the button.
        GameTimeManager::Instance()->ChangeDayState(DayStateType::Night, false);
        Serve();
        Await([] { return drive::Driver::Sees("endDay"); }, 30);

        const std::string shape = fmt::format("{}x{}", width, height);
        EXPECT_FALSE(Overlap(RectOf("endDay"), OnScreen(*engine::Scene::Find("Drawer")))) << shape;
        EXPECT_FALSE(Overlap(RectOf("endDay"), RectOf("MessageScreen/line"))) << shape;
        EXPECT_THAT(ControlsUnder(RectOf("MessageScreen/line")), testing::IsEmpty()) << shape;
        // The tap proves that the button can really be hit where it stands and is not just drawn
        // there.
        program.Tap("endDay");
        EXPECT_TRUE(program.Sees("DaySummaryScreen")) << shape;
    }
}

TEST_F(NothingInTheWay, AFullActionColumnWithTheEndOfTheDayStaysUnderTheSettings) {
    for (const auto& [width, height] : ScreenShapes) {
        program.SetScreenSize(width, height);
        Restart();
        GameTimeManager::Instance()->ChangeDayState(DayStateType::Night, false);
        // A new fridge in the open floor can be turned both ways, placed and packed again.
        Stand({0, 0, 2.5f}, {0.5f, 0, 1});
        // The fridge in the hands is what fills the column: two turns, placing and packing make
        // the four actions asserted below. With fewer the column would be shorter and the test too
        // easy.
        Unpack(Fridge);
        program.StepSeconds(0.5);
        const std::string shape = fmt::format("{}x{}", width, height);
        ASSERT_TRUE(program.Sees("endDay")) << shape;
        ASSERT_EQ(Buttons().size(), 4u) << shape;
        for (const Ref<SceneObject>& button : program.FindAll("ActionsScreen/action"))
            EXPECT_FALSE(Overlap(button->Get<Widget>()->ScreenRect(), RectOf("ActionsScreen/settings"))) << shape;
        // The button that ends the day is not one of the column's actions, so it needs a check of
        // its own.
        EXPECT_FALSE(Overlap(RectOf("endDay"), RectOf("ActionsScreen/settings"))) << shape;
    }
}

TEST_F(NothingInTheWay, TheGiftsPointersLieOnNoButtonForWhatTheHandsHold) {
    for (const auto& [shape, language] : ShapesAndLanguages) {
        const auto [width, height] = shape;
        const Ref<CardboxGeneral> gift = FirstGift(shape, language);
        ASSERT_TRUE(gift);
        // An open box in the hands, and the gift out of sight on one side and then on the other.
        HoldBox(Product(Bread));
        Press(ActionType::OPEN);
        // The tutorial's longest objective, in the panel that stands on the left too.
        Hub().tutorialScreen->ShowMessage(Localized("TUTORIAL_OBJECTIVE"), Localized("TUTORIAL_14") + " 4/6");
        // The view first faces the gift, and the directions below are taken from that pose. They
        // are copied as values, since the camera's own axes change with the next aim.
        program.AimAt(gift->Object());
        const SceneObject& eye = engine::Camera::Main()->Object();
        const Vec3 right = Vec3{eye.Right().x, 0, eye.Right().z}.Normalized();
        // The cross product of right and up is level but may point forwards or backwards. The sign
        // of its dot product with the view's direction turns it forwards.
        const Vec3 ahead =
            Cross(right, Vec3::Up).Normalized() * (Dot(Cross(right, Vec3::Up), eye.Forward()) > 0 ? 1 : -1);
        for (const char* side : {"right", "left"}) {
            // Turned well away from the gift, even on a wide screen, so that it lies behind on that side.
            const Vec3 turned = (side == std::string_view("right") ? -right : right) - ahead * 0.7f;
            program.AimAt(eye.Position() + turned * 3);
            program.StepSeconds(0.3);
            const std::string seen = fmt::format("{}x{} {} {}", width, height, language, side);
            const std::string pointer = fmt::format("GiftBoxArrow/{}", side);
            ASSERT_TRUE(program.Sees(pointer)) << seen;
            // At least two action buttons have to be there, or the pointer would have nothing to
            // lie on and the check would prove little.
            ASSERT_GE(Buttons().size(), 2u) << seen;
            EXPECT_THAT(ControlsUnder(RectOf(pointer)), testing::IsEmpty()) << seen;
            ASSERT_TRUE(program.Sees("TutorialMessageScreen/content")) << seen;
            EXPECT_FALSE(Overlap(RectOf(pointer), RectOf("TutorialMessageScreen/content"))) << seen;
            // Each points from its own edge of the screen.
            const Rect rect = RectOf(pointer);
            EXPECT_EQ(rect.position.x + rect.size.x / 2 > float(width) / 2, side == std::string_view("right")) << seen;
        }
    }
}

TEST_F(NothingInTheWay, TheGiftsCountdownIsReadWholeWhereTheGiftLiesAtAnEdgeOfTheView) {
    for (const auto& [shape, language] : ShapesAndLanguages) {
        const auto [width, height] = shape;
        const Ref<CardboxGeneral> gift = FirstGift(shape, language);
        ASSERT_TRUE(gift);
        const Vec3 place = gift->Object().Position();
        const SceneObject& eye = engine::Camera::Main()->Object();
        // The sprite that shows the countdown is a thing in the world, so its place on the screen
        // has to be worked out from its corners and not read from a widget.
        const auto& sign = *engine::Scene::Find("GiftBoxTimer")->GetInChildren<engine::SpriteRenderer>();
        for (const char* edge : {"left", "right"}) {
            // The view turns a little at a time, as a player's does, until the gift lies just inside that edge.
            const bool left = edge == std::string_view("left");
            program.AimAt(gift->Object());
            // Across the view x runs from 0 to 1, and the turning stops once the gift is within
            // 0.03 of the wanted edge. The limit of 90 turns only prevents an endless loop.
            for (int turn = 0; turn < 90; ++turn) {
                const float x = engine::Camera::Main()->WorldToViewport(place).x;
                if (left ? x < 0.03f : x > 0.97f)
                    break;
                // Turning to the right moves the gift to the left and the other way round, hence
                // the signs. A step of 0.03 is less than two degrees, small enough not to jump
                // over the narrow strip. The camera's axes are read again each time because they
                // turn with it.
                const Vec3 side = Vec3{eye.Right().x, 0, eye.Right().z}.Normalized() * (left ? 0.03f : -0.03f);
                program.AimAt(eye.Position() + (eye.Forward() + side) * 3);
            }
            program.StepSeconds(0.3);
            const std::string seen = fmt::format("{}x{} {} {}", width, height, language, edge);
            const Vec3 at = engine::Camera::Main()->WorldToViewport(place);
            // Makes sure that the loop ended for the right reason: the gift is in front of the
            // camera, still in view and inside the strip at that edge.
            ASSERT_TRUE(at.z > 0 && at.x > 0 && at.x < 1 && (left ? at.x < 0.03f : at.x > 0.97f)) << seen;
            const Rect drawn = SpriteOnScreen(sign);
            EXPECT_GE(drawn.position.x, 0) << seen;
            EXPECT_LE(drawn.position.x + drawn.size.x, float(width)) << seen;
            EXPECT_GE(drawn.position.y, 0) << seen;
            EXPECT_LE(drawn.position.y + drawn.size.y, float(height)) << seen;
        }
    }
}

TEST_F(NothingInTheWay, TheTutorialsPanelLeavesTheBinAndTheComputerInView) {
    for (const auto& [shape, language] : ShapesAndLanguages) {
        const auto [width, height] = shape;
        program.SetScreenSize(width, height);
        // The step that has the emptied box put in the bin outside, and then the computer used.
        Save().SetTutorialStep(4);
        Restart();
        engine::Localisation::Select(language);
        // A count of 0 makes it an empty box, the kind that the bin accepts.
        const Ref<CardboxGeneral> box = World().SpawnCardbox(Product(Bread)->CardboxTemplate(), Product(Bread), 0);
        box->Grab(true);
        // Each as a player sees it who has walked up to it: the bin from the door, the desk from the room.
        const struct {
            const char* thing;
            Vec3 from;
        } uses[] = {{"TrashBin", -Vec3::Right}, {"Desk", Vec3::Right}};
        for (const auto& use : uses) {
            const SceneObject& thing = *engine::Scene::Find(use.thing);
            const Vec3 middle = engine::VisibleBounds(thing).Center();
            // The player stands 1.5 units from the middle on the side given and looks back along
            // it: for the bin, one step to its left, facing right.
            Stand(Vec3{middle.x, 0, middle.z} + use.from * 1.5f, -use.from);
            program.AimAt(middle);
            program.StepSeconds(0.5);
            const std::string seen = fmt::format("{}x{} {} {}", width, height, language, use.thing);
            ASSERT_TRUE(program.Sees("TutorialMessageScreen/content")) << seen;
            const Rect panel = RectOf("TutorialMessageScreen/content");
            EXPECT_FALSE(Overlap(panel, OnScreen(thing))) << seen;
            EXPECT_THAT(ControlsUnder(panel), testing::IsEmpty()) << seen;
            // Only the first round, at the bin, has the box. The bin destroys it, the reference
            // then tests false, and the round at the desk skips this part. The bin must therefore
            // stay first in the list.
            if (box) {
                Touch(thing.Position() + Vec3::Up * 0.6f);
                program.StepSeconds(0.5);
                ASSERT_FALSE(box) << seen << ": the bin takes the box";
            }
        }
    }
}

TEST_F(NothingInTheWay, TheQuestsButtonStandsOverTheTutorialsPanelInEveryLanguage) {
    // The second level brings the quests button while the tutorial still runs.
    StoreLevelManager::Instance()->DebugIncreaseLevel();
    // Level and step are set once, before the loop, and have to last through every restart in it.
    // The assertions on the button and the panel would show if they did not.
    Save().SetTutorialStep(13);
    std::map<std::pair<int, int>, Rect> buttonInEnglish;
    for (const auto& [shape, language] : ShapesAndLanguages) {
        program.SetScreenSize(shape.first, shape.second);
        Restart();
        engine::Localisation::Select(language);
        program.StepSeconds(1);
        const std::string seen = fmt::format("{}x{} {}", shape.first, shape.second, language);
        ASSERT_TRUE(program.Sees("quests")) << seen;
        ASSERT_TRUE(program.Sees("TutorialMessageScreen/content")) << seen;
        const Rect button = RectOf("quests"), panel = RectOf("TutorialMessageScreen/content");
        const Rect title = RectOf("TutorialMessageScreen/title");
        // One column: the button just over the panel's title, at the panel's edge and no wider than the panel.
        const float gap = button.position.y - (title.position.y + title.size.y);
        EXPECT_TRUE(gap >= 0 && gap < 40) << seen << ": " << gap << " pixels between them";
        EXPECT_LE(std::abs(button.position.x - panel.position.x), 8) << seen;
        EXPECT_LE(button.position.x + button.size.x, panel.position.x + panel.size.x) << seen;
        // English comes first for each shape and sets the measure. The Arabic round then has to
        // match it exactly, although its text is read from the other side.
        if (language == std::string_view("en"))
            buttonInEnglish[shape] = button;
        else
            EXPECT_EQ(button, buttonInEnglish.at(shape)) << seen;
    }
}

/// A new player on the tutorial step that points at a button.
class TheHand : public testing::Test {
protected:
    // May be called repeatedly on one program. It needs a started game before it touches the save,
    // then writes the step and starts again, so that the tutorial is entered there as it would be
    // by a returning player.
    void StartAtStep(int step) {
        AwaitStart();
        DataSaver::Instance()->SetTutorialStep(step);
        DataSaver::Instance()->IncreaseGameRuns();
        DataSaver::Instance()->SaveData(true);
        program.Restart();
        AwaitStart();
        program.StepSeconds(1);
    }
    void AwaitStart() {
        // A failed assertion here leaves only this method and not the one that called it, which
        // goes on with its next line.
        ASSERT_TRUE(program.StepUntil([] { return GameManager::Instance()->IsGameInitialized(); }));
    }

    test::Program program{app::Boot};
};

TEST_F(TheHand, LiesOnNoOtherControlNorOnTheWordsOfItsOwn) {
    const struct {
        int step;
        const char* target;
    } cases[] = {{3, "EditPriceScreen/confirm"}, {5, "AddToCartButton#1"}, {6, "buyCart"}};
    for (const auto& [width, height] : ScreenShapes) {
        program.SetScreenSize(width, height);
        for (const auto& c : cases) {
            StartAtStep(c.step);
            // Each step needs its button on the screen first. The price editor is opened directly
            // for step 3, the computer for the others, and for step 6 something must be in the
            // cart before buying makes sense.
            if (c.step == 3) {
                GameManager::Instance()->ShowPriceChangeLabel(ProductManager::Instance()->GetAllUnlockedProducts()[0]);
            } else {
                GameManager::Instance()->OpenComputer();
                if (c.step == 6)
                    program.Tap("AddToCartButton");
            }
            program.StepSeconds(1);
            const std::string shape = fmt::format("{}x{} step {}", width, height, c.step);
            ASSERT_TRUE(program.Sees("GuiHand")) << shape;
            const Rect hand = RectOf("GuiHand");
            const Ref<SceneObject> target = program.FindAll(c.target).at(0);
            // The hand hangs on the button it points at, so its parent tells whether it chose the
            // right one.
            EXPECT_EQ(program.FindAll("GuiHand").at(0)->Parent(), target) << shape;
            // The target is spared because the hand is meant to lie on it. Its words are not, and
            // the loop below checks them one by one.
            EXPECT_THAT(ControlsUnder(hand, target.Get()), testing::IsEmpty()) << shape;
            for (const Ref<engine::Label>& words : target->GetAllInChildren<engine::Label>())
                EXPECT_FALSE(Overlap(hand, words->ScreenRect())) << shape << " " << words->Object().Path();
        }
    }
}

using MessagesEndWithTheirMoment = PeopleTest;

TEST_F(MessagesEndWithTheirMoment, TheBinSaysNothingOnceTheBoxIsIn) {
    const Ref<CardboxGeneral> box = HoldBox(Product(Bread));
    const Ref<SceneObject> bin = engine::Scene::Find("TrashBin");
    program.WalkTo(bin->Position() - Vec3::Forward * 2);
    program.AimAt(bin->Position() + Vec3::Up * 0.6f);
    program.StepSeconds(0.2);
    // A box that still holds bread is not for the bin.
    EXPECT_FALSE(program.Sees("MessageScreen/line") &&
                 program.TextOf("MessageScreen/message") == Localized("ACTION_TRASH"));

    // The hands let go before the box is destroyed, so that they are free to take the empty one.
    Hands().LeaveGrabbed(box);
    box->Object().Destroy();
    const Ref<CardboxGeneral> empty = World().SpawnCardbox(Product(Bread)->CardboxTemplate(), Product(Bread), 0);
    empty->Grab(true);
    program.StepSeconds(0.2);
    // The prompt is asserted first, since its absence after the touch proves something only if it
    // was there before.
    EXPECT_EQ(program.TextOf("MessageScreen/message"), Localized("ACTION_TRASH"));
    Touch(bin->Position() + Vec3::Up * 0.6f);
    program.StepSeconds(0.5);
    EXPECT_FALSE(empty);
    EXPECT_FALSE(program.Sees("MessageScreen/line"));
}

// The last box's arrival is the banner's last word: no bare "0:00" once the news has gone.
TEST_F(MessagesEndWithTheirMoment, TheBannerLeavesWithTheNewsOfTheLastArrival) {
    StoreCart cart;
    cart.AddToCart(Product(Bread), 1);
    cart.ConfirmNewOrders();
    Await([] { return !World().GetAllCardboxes().empty(); }, 60);
    int news = 0, countdown = 0;
    for (int frame = 0; frame < 60 * 5; ++frame) {
        program.Step();
        news += Drawn("NextDeliveryScreen/ready");
        // The countdown is counted only from the first frame of the news on, because before the
        // arrival it is rightly shown. The line above has to run first for the very frame in which
        // the news appears.
        countdown += news > 0 && Drawn("NextDeliveryScreen/time");
    }
    // The news must have been seen in more than 60 frames. Without this a banner that never spoke
    // would pass the two checks that follow.
    EXPECT_GT(news, 60);
    EXPECT_EQ(countdown, 0);
    EXPECT_FALSE(program.Sees("NextDeliveryScreen"));
}

TEST_F(MessagesEndWithTheirMoment, TheSignsPromptTurnsWithTheSign) {
    const Ref<SceneObject> sign = engine::Scene::Find("OpenSign");
    program.WalkTo(*sign, 1.8f);
    const Vec2 middle = Vec2(engine::Application::ScreenWidth(), engine::Application::ScreenHeight()) / 2;
    // In either language, with the aim on the middle of the sign or low on its face.
    for (const char* language : {"en", "ar"}) {
        for (const float below : {0.0f, 0.3f}) {
            // The language changes in the settings, which let go of what the aim held.
            engine::Localisation::Select(language);
            // Looking three units above the sign makes the aim lose it. Looking back finds it
            // afresh, and the prompt is then written in the new language.
            program.AimAt(sign->Position() + Vec3::Up * 3);
            program.AimAt(sign->Position() - Vec3::Up * below);
            program.StepSeconds(0.2);
            ASSERT_EQ(program.TextOf("MessageScreen/message"), Localized("ACTION_OPEN_SHOP")) << language << below;
            // Opening and then closing leaves the sign as it was found, so the next pass again
            // begins with the prompt to open.
            for (const bool open : {true, false}) {
                // The sign turns when the finger lifts; until then, and after, the line never names what was just
                // done.
                program.Press(middle);
                EXPECT_FALSE(program.Sees("MessageScreen/line") &&
                             program.TextOf("MessageScreen/message") ==
                                 Localized(open ? "ACTION_OPEN_SHOP" : "ACTION_CLOSE_SHOP"))
                    << language << below;
                program.Release();
                program.Step();
                EXPECT_EQ(Building().IsOpen(), open);
                EXPECT_EQ(program.TextOf("MessageScreen/message"),
                          Localized(open ? "ACTION_CLOSE_SHOP" : "ACTION_OPEN_SHOP"))
                    << language << below;
                program.StepSeconds(0.5);
            }
        }
    }
}

TEST_F(MessagesEndWithTheirMoment, AtNightTheHintNamesTheEndOfTheDayAndItsButtonShows) {
    for (const char* language : {"en", "ar"}) {
        engine::Localisation::Select(language);
        // The hint has to contain the button's exact words in each language, or it would send the
        // player looking for a button of another name.
        EXPECT_THAT(Localized("HINT_NO_NEW_CUSTOMERS"), testing::HasSubstr(Localized("UI_END_DAY"))) << language;
    }
    engine::Localisation::Select("en");
    GameTimeManager::Instance()->ChangeDayState(DayStateType::Night, false);
    program.StepSeconds(0.2);
    EXPECT_TRUE(program.Sees("endDay"));
}

TEST_F(MessagesEndWithTheirMoment, ThePriceEditorsHintGoesWithIt) {
    // As when a box has been emptied onto a shelf: the editor opens while the shelf stays aimed at.
    HoldBox(Product(Bread));
    Press(ActionType::OPEN);
    const Ref<Shelf> shelf = StarterCupboard(StorageType::Shelf)->Shelves()[2];
    Face(*shelf);
    program.StepSeconds(0.2);
    // The shelf must hold the focus before the editor opens, as this is the case in which an old
    // hint could stay behind.
    ASSERT_EQ(Hands().Focus(), shelf);
    GameManager::Instance()->ShowPriceChangeLabel(Product(Bread));
    program.StepSeconds(0.5);
    EXPECT_EQ(program.TextOf("MessageScreen/message"), Localized("HINT_SET_PRICE"));
    program.Tap("EditPriceScreen/close");
    program.StepSeconds(0.5);
    // Either no line or a line with another text is right, since the shelf still aimed at may have
    // something to say.
    EXPECT_FALSE(program.Sees("MessageScreen/line") &&
                 program.TextOf("MessageScreen/message") == Localized("HINT_SET_PRICE"));
}

TEST_F(MessagesEndWithTheirMoment, AFullShelfIsNamedOnlyWhileTheOpenBoxCouldGoOnIt) {
    const Ref<Shelf> shelf = StarterCupboard(StorageType::Shelf)->Shelves()[2];
    shelf->SpawnInitialProducts(Product(Bread), 4);
    HoldBox(Product(Bread));
    Press(ActionType::OPEN);
    Face(*shelf);
    program.StepSeconds(0.2);
    Press(ActionType::PLACE);
    // Only the end of the text is compared, so words that come before the hint do not matter.
    ASSERT_THAT(program.TextOf("MessageScreen/message"), testing::EndsWith(Localized("HINT_NO_MORE_SPACE")));
    // Closed, the box is no longer being put anywhere; the line says what the box in the hands needs.
    Press(ActionType::CLOSE);
    program.StepSeconds(0.2);
    EXPECT_EQ(program.TextOf("MessageScreen/message"), Localized("HINT_OPEN_THE_BOX"));
    Press(ActionType::OPEN);
    program.StepSeconds(0.2);
    EXPECT_NE(program.TextOf("MessageScreen/message"), Localized("HINT_OPEN_THE_BOX"));
}

TEST_F(MessagesEndWithTheirMoment, AGainOfMoneyLeavesWithItsMoment) {
    const Ref<StoreLevelManager> levels = StoreLevelManager::Instance();
    // Worked out before the experience is added, while the store still has its old level;
    // afterwards the same call would ask for the next level's reward.
    const std::string reward = fmt::format("+${}.00", levels->GetLevelUpScReward(levels->GetStoreLevel()));
    levels->AddExp(levels->CalculateNextLevelRequiredExp(levels->GetStoreLevel()));
    program.Step();
    EXPECT_EQ(program.TextOf("CurrencyCounters/adding"), reward);
    // Gone long before the window that shows the level lets the player go on.
    program.StepSeconds(4);
    ASSERT_TRUE(program.Sees("LevelUpWindowScreen/claimWithAd"));
    EXPECT_FALSE(program.Sees("CurrencyCounters/adding"));

    // The video pays the rewards again while the first rating prompt holds the game still.
    program.Tap("LevelUpWindowScreen/claimWithAd");
    program.StepSeconds(5.5);
    program.Tap("TestAd/close");
    program.StepSeconds(0.3);
    ASSERT_TRUE(program.Sees("RateUsWindowScreen"));
    // The rating prompt stops the game's clock, yet the gain has to appear and be gone a second
    // later. Its display must not depend on scaled time, or it would stay for as long as the
    // prompt does.
    EXPECT_EQ(program.TextOf("CurrencyCounters/adding"), reward);
    program.StepSeconds(1);
    EXPECT_FALSE(program.Sees("CurrencyCounters/adding"));
}

namespace {

/// A new phone whose owner has answered neither the consent screen nor the notification question.
void StartOnANewPhone(test::Program& program, const std::string& settings = "") {
    // The program is killed before its folder is removed, so that it cannot write into it in
    // between. The device files are laid down before the start, which reads them: "null" and "{}"
    // stand for questions not yet answered. Settings are written only if given.
    program.Kill();
    std::filesystem::remove_all(program.DataFolder());
    base::CreateFolder(program.DataFolder() + "/device");
    if (!settings.empty())
        base::ReplaceFile(program.DataFolder() + "/device/settings.json", settings);
    base::ReplaceFile(program.DataFolder() + "/device/consent.json", "null");
    base::ReplaceFile(program.DataFolder() + "/device/permissions.json", "{}");
    program.Start();
    program.StepSeconds(3);
}

} // namespace

TEST(SystemSheets, ComeOneAtATimeAndNeverOverAWindowOfTheGame) {
    test::Program program{app::Boot};
    StartOnANewPhone(program);
    // Lists what is up in the order of the names below, not in the order of appearance.
    // ElementsAre with one name therefore means that this window is up and none of the other three
    // is.
    const auto up = [&] {
        std::vector<std::string> shown;
        for (const char* sheet :
             {"ConsentScreen", "PermissionSheet", "WelcomeScreen/confirm", "ShopCustomizationScreen/confirm"}) {
            if (program.Sees(sheet))
                shown.push_back(sheet);
        }
        return shown;
    };
    // At the very start Contains is used, so another of the game's windows may already be listed.
    // What matters is that the notification question is not.
    EXPECT_THAT(up(), testing::Contains("ConsentScreen"));
    EXPECT_THAT(up(), testing::Not(testing::Contains("PermissionSheet")));

    // The notification question waits for the game's first windows as well.
    program.Tap("ConsentScreen/accept");
    program.StepSeconds(1);
    EXPECT_THAT(up(), testing::ElementsAre("WelcomeScreen/confirm"));
    program.Tap("WelcomeScreen/confirm");
    program.StepSeconds(1);
    EXPECT_THAT(up(), testing::ElementsAre("ShopCustomizationScreen/confirm"));
    program.Tap("ShopCustomizationScreen/confirm");
    program.StepSeconds(1);
    EXPECT_THAT(up(), testing::ElementsAre("PermissionSheet"));
    program.Tap("PermissionSheet/allow");
    program.StepSeconds(1);
    EXPECT_THAT(up(), testing::IsEmpty());
}

} // namespace game

namespace game {

TEST(SystemSheets, SpeakThePhonesLanguageAndReadFromItsSide) {
    // French stands for a language in which the sheets fall back to English words and are not
    // mirrored; Arabic changes both.
    const struct {
        const char* phone;
        const char* accept;
        const char* allow;
        bool mirrored;
    } cases[] = {{"ar", "قبول الكل", "السماح", true}, {"fr", "Accept all", "Allow", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.phone);
        test::Program program{app::Boot};
        // Doubled braces are how the formatter writes a single one, so "ar" gives {"device":
        // {"language": "ar"}}.
        StartOnANewPhone(program, fmt::format(R"({{"device": {{"language": "{}"}}}})", c.phone));
        const auto mirrored = [&](const char* sheet) {
            return std::get<bool>(program.FindAll(sheet).at(0)->Get<engine::View>()->Property("mirrored"));
        };
        // Two rounds, one for each sheet. Consent is up in the first, and in the second the game's
        // own two windows have to be confirmed before the notification question appears.
        for (int sheet = 0; sheet < 2; ++sheet) {
            if (program.Sees("ConsentScreen")) {
                EXPECT_EQ(program.TextOf("ConsentScreen/accept"), c.accept);
                EXPECT_EQ(mirrored("ConsentScreen"), c.mirrored);
                program.Tap("ConsentScreen/accept");
            } else {
                program.Tap("WelcomeScreen/confirm");
                program.Tap("ShopCustomizationScreen/confirm");
                program.StepSeconds(1);
                EXPECT_EQ(program.TextOf("PermissionSheet/allow"), c.allow);
                EXPECT_EQ(mirrored("PermissionSheet"), c.mirrored);
                program.Tap("PermissionSheet/allow");
            }
            program.StepSeconds(1);
        }
    }
}

} // namespace game
