/*
 * Brings customers in, serves them and aims touches for the fixtures built on this one. A test
 * invites a customer, waits until its goods lie on the counter and calls Serve, which scans them,
 * touches the money and then types the card amount or lays out the change. The player has to be in
 * the register by then. Touches on the screen are aimed by projecting an object's visible bounds
 * through the main camera.
 */
#include "tests/game/people/PeopleTest.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

namespace game {

PeopleTest::PeopleTest() {
    GameTimeManager::Instance()->Pause();
    Product(Apples)->SetMyStorePrice(ApplePrice);
    Crates()->SpawnOnShelv(Product(Apples), 0, AppleStock);
}

// Counts whatever lies on the shelves as an apple, so the number is right only while nothing else
// is stocked there.
int PeopleTest::ApplesLeft() {
    int count = Stored(Apples);
    for (const Ref<Cupboard>& cupboard : Building().GetCupboards()) {
        for (const Ref<Shelf>& shelf : cupboard->Shelves())
            count += int(shelf->Products().size());
    }
    return count;
}

void PeopleTest::ReachLevel(int level) {
    Save().LoadStoreLevelData()->Level = level;
}

// An ASSERT would only leave this method, and the test would go on from a state that never came
// about; the exception ends the test.
void PeopleTest::Await(const std::function<bool()>& condition, double seconds) {
    if (!program.StepUntil(condition, seconds))
        throw std::runtime_error("What the test waits for does not happen.");
}

Ref<StoreClient> PeopleTest::Invite() {
    ClientManager::Instance()->SpeedUpSpawnNextClient();
    // Takes the last customer in the list for the new one, so the manager has to have added it by
    // the time the call before returns.
    return engine::Scene::Find("ClientManager/Clients")->GetAllInChildren<StoreClient>().back();
}

Ref<StoreClient> PeopleTest::InviteToCounter() {
    const Ref<StoreClient> client = Invite();
    Await([] { return !Counter().CheckoutedProducts().empty(); });
    program.StepSeconds(0.6);
    return client;
}

base::Rect PeopleTest::OnScreen(const SceneObject& object) {
    const base::Bounds bounds = engine::VisibleBounds(object);
    // Both limits start at the far opposite end, so the first corner sets them. The object must
    // lie ahead of the camera for the projected corners to mean anything.
    Vec2 low{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()}, high = -low;
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of the number pick the larger or smaller side on x, y and z: corner 5 is
        // the largest x, the smallest y and the largest z.
        const Vec3 point{corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                         corner & 4 ? bounds.max.z : bounds.min.z};
        const Vec3 pixel = engine::Camera::Main()->WorldToScreen(point);
        low = {std::min(low.x, pixel.x), std::min(low.y, pixel.y)};
        high = {std::max(high.x, pixel.x), std::max(high.y, pixel.y)};
    }
    return {low, high - low};
}

void PeopleTest::TouchOnScreen(const SceneObject& object) {
    const auto where = [&] {
        const Vec3 point = engine::Camera::Main()->WorldToScreen(engine::VisibleBounds(object).Center());
        return Vec2(point.x, point.y);
    };
    program.Reach(where());
    // The place is worked out again after the reach, so that the tap lands where the object is
    // drawn by then.
    program.TapAt(where());
}

void PeopleTest::EnterRegister() {
    program.WalkTo({1.8f, 0, 1.2f});
    Touch(Counter().Object().Position() + Vec3::Up * 0.5f);
    program.StepSeconds(1);
    ASSERT_TRUE(Counter().PlayerInCheckout());
}

void PeopleTest::ScanAll() {
    // The last laid stand in front.
    for (std::size_t left = Counter().CheckoutedProducts().size(); left > 0; --left)
        TouchOnScreen(Counter().CheckoutedProducts().back()->Object());
    program.StepSeconds(1.2);
}

// The keys "3.5<" tap key3, dot, key5 and backspace.
void PeopleTest::Key(std::string_view keys) {
    for (const char key : keys)
        program.Tap("TerminalScreen/" + (key == '.' ? "dot" : key == '<' ? "backspace" : fmt::format("key{}", key)));
}

void PeopleTest::LayOutChange(float amount) {
    // Rounding to whole cents first keeps a float such as 3.2499 from losing a coin. The largest
    // pieces go first: 3.25 is 325 cents, which makes three notes of 1 and one coin of 25. An
    // amount of zero taps nothing.
    int cents = base::RoundToInt(amount * 100);
    for (const int piece : {5000, 2000, 1000, 500, 100, 50, 25, 10, 5, 1}) {
        for (; cents >= piece; cents -= piece)
            program.Tap(piece >= 100 ? fmt::format("note{}", piece / 100) : fmt::format("coin{}", piece));
    }
}

// Reads the payment or the change only after the goods are scanned and the money is touched, and
// leaves the choice of screen to how the customer pays.
void PeopleTest::Serve() {
    ScanAll();
    TouchOnScreen(Money()->Object());
    if (Counter().GetCurrentClient()->CurrentCheckoutType() == CheckoutType::Card) {
        Key(ToFixed(Counter().CurrentPayment()));
        program.Tap("TerminalScreen/confirm");
    } else {
        LayOutChange(Counter().RequiredChange());
        program.Tap("GiveChangeScreen/confirm");
    }
    program.StepSeconds(0.6);
}

} // namespace game
