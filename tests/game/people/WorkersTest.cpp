/*
 * Follows a cashier from candidate to hired worker to going home, and checks what each stage does
 * to the save. Interview leaves the negotiation screen open in front of the player; Hire goes on
 * from there and gives the worker time to reach the counter. Dollars, premium and the number of
 * hires are read from the save before and after, and the save is also what carries a hire over a
 * crash, played here as Kill followed by Restart. The last test asks the salary generator
 * directly, without a worker.
 */
#include "engine/navigation/NavAgent.h"
#include "game/store/workers/WorkerManager.h"
#include "game/store/workers/WorkerNPC.h"
#include "game/store/workers/WorkerSalaryGenerator.h"
#include "tests/game/people/PeopleTest.h"

namespace game {

class WorkersTest : public PeopleTest {
protected:
    /// Waits for a candidate and taps it.
    Ref<WorkerNPC> Interview() {
        // Candidates come only once this is allowed. The 25 seconds have to be enough for one to
        // arrive, since the reference found next is used unchecked.
        WorkerManager::Instance()->SetAllowWorkersSpawn(true);
        program.StepSeconds(25);
        const Ref<WorkerNPC> worker = engine::Scene::FindFirst<WorkerNPC>();
        Touch(worker->Object().Position() + Vec3::Up);
        program.StepSeconds(1);
        return worker;
    }

    Ref<WorkerNPC> Hire() {
        // Makes sure the salary can be paid: 300 is the highest that the generator gives in the
        // last test.
        Save().IncreaseDollars(300);
        const Ref<WorkerNPC> worker = Interview();
        program.Tap("WorkerNegotiationsScreen/hire");
        program.StepSeconds(15);
        return worker;
    }

    // Switches the state of the day directly, so the paused clock does not have to run until
    // night.
    static void FallNight() { GameTimeManager::Instance()->ChangeDayState(DayStateType::Night, false); }
};

TEST_F(WorkersTest, HiringCostsTheSalaryAndPremiumByTheSlider) {
    Save().IncreaseDollars(300);
    const float dollars = Save().GetDollars();
    const int premium = Save().GetPremium();
    Interview();
    // The slider is moved before the salary is read, because the changed amount is the one to be
    // charged.
    program.Tap("WorkerNegotiationsScreen/minus");
    // Cuts off the first character, the sign before the number: a text of $95 gives 95.
    const float salary = *base::ParseFloat(program.TextOf("WorkerNegotiationsScreen/salary").substr(1));
    program.Tap("WorkerNegotiationsScreen/hire");

    EXPECT_EQ(Save().GetDollars(), dollars - salary);
    EXPECT_EQ(Save().GetPremium(), premium - 5);
    EXPECT_EQ(Save().GetHireCount(), 1);
    EXPECT_TRUE(Counter().IsOccupiedByWorker());
}

TEST_F(WorkersTest, ACandidateWaitsBesideTheDoorOutOfTheCustomersWayAndIsTalkedToFromTheDoorstep) {
    const Vec3 doorstep{0, 0, -0.5f};
    Building().SetOpen(true);
    WorkerManager::Instance()->SetAllowWorkersSpawn(true);
    // A candidate without a path left has arrived at the place where it will wait.
    Await([] {
        const Ref<WorkerNPC> worker = engine::Scene::FindFirst<WorkerNPC>();
        return worker && !worker->Object().Get<engine::NavAgent>()->HasPath();
    });
    const Ref<WorkerNPC> worker = engine::Scene::FindFirst<WorkerNPC>();
    // Heights are dropped here and below, so that only distances along the ground are compared.
    const Vec3 waits = worker->Object().Position().WithY(0);
    EXPECT_LT(Distance(waits, doorstep), 4);
    EXPECT_LT(waits.z, 0) << "outside";
    EXPECT_GT(std::abs(waits.x), 1.5f) << "beside the doorway, not in it";

    // Customers come from both ends of the street and go in and out while the candidate waits.
    float closest = 100;
    // Ninety seconds at 60 frames each. The nearest approach of any customer is kept, and the
    // candidate must stand on exactly the same spot at the end.
    for (int frame = 0; frame < 60 * 90; ++frame) {
        program.Step();
        for (const auto& client : engine::Scene::Find("ClientManager/Clients")->GetAllInChildren<StoreClient>())
            closest = std::min(closest, Distance(client->Object().Position().WithY(0), waits));
    }
    EXPECT_GT(closest, 0.6f);
    EXPECT_EQ(worker->Object().Position().WithY(0), waits);

    Building().SetOpen(false);
    program.WalkTo(doorstep);
    Touch(worker->Object().Position() + Vec3::Up);
    EXPECT_TRUE(program.Sees("WorkerNegotiationsScreen/hire"));
}

TEST_F(WorkersTest, TheCandidatesDollarSignFacesThePlayerWhereverTheyStand) {
    const Ref<WorkerNPC> worker = Interview();
    const SceneObject& sign = *engine::Scene::Find("DollarSign");
    ASSERT_TRUE(sign.IsActive());
    SceneObject& player = *engine::Scene::Find("Player");
    // The player is set down in front of the worker, to one side and to the other, without walking
    // there.
    for (const Vec3 offset : {Vec3(0, 0, -3), Vec3(2.5f, 0, 1), Vec3(-2, 0, -0.5f)}) {
        player.SetPosition((worker->Object().Position() + offset).WithY(0));
        program.Step(2);
        const Vec3 toEyes = engine::Scene::Find("Player/Eyes")->Position() - sign.Position();
        // For two directions of length 1, a product above 0.999 means that they differ by less
        // than about 2.6 degrees.
        EXPECT_GT(Dot(sign.Forward(), toEyes.Normalized()), 0.999f) << offset.x;
    }
}

TEST_F(WorkersTest, NightEndsANegotiationWithoutChargeAndSaysSo) {
    const float dollars = Save().GetDollars();
    const Ref<WorkerNPC> worker = Interview();
    ASSERT_TRUE(program.Sees("WorkerNegotiationsScreen/hire"));
    // The name is read while the screen still shows it, since the night takes the screen away and
    // the message is checked against the name.
    const std::string name = program.TextOf("WorkerNegotiationsScreen/workerName");
    FallNight();
    program.StepSeconds(0.5);
    EXPECT_EQ(program.TextOf("TimedMessageScreen/message"), fmt::format("It is night: {} has gone home.", name));
    Await([&] { return !worker; });

    EXPECT_FALSE(program.Sees("WorkerNegotiationsScreen/hire"));
    EXPECT_EQ(Save().GetDollars(), dollars);
    // A further wait makes sure that no new candidate turns up during the night.
    program.StepSeconds(15);
    EXPECT_FALSE(engine::Scene::FindFirst<WorkerNPC>());
}

TEST_F(WorkersTest, InTheDaysLastHourHireIsRefusedForWantOfGemsAndOtherwiseDone) {
    Save().IncreaseDollars(300);
    const int premium = Save().GetPremium();
    // Leaves two gems, fewer than the five that a hire costs.
    Save().DecreasePremium(premium - 2);
    // This is 20:43, so late that the screen offers a single hour of work.
    GameTimeManager::Instance()->SetCurrentTime(20 * 3600 + 43 * 60);
    Interview();
    ASSERT_EQ(program.TextOf("WorkerNegotiationsScreen/workTime"), "1");
    const float dollars = Save().GetDollars();
    // From here on the clock runs, so the refusal and the hire after it both happen while the last
    // hour is passing.
    GameTimeManager::Instance()->Unpause();
    program.Tap("WorkerNegotiationsScreen/hire");
    EXPECT_EQ(program.TextOf("ContextOfferScreen/title"), "Not enough gems");
    EXPECT_EQ(Save().GetDollars(), dollars);

    program.Tap("ContextOfferScreen/close");
    Save().IncreasePremium(premium);
    program.Tap("WorkerNegotiationsScreen/hire");
    EXPECT_EQ(Save().GetHireCount(), 1);
    EXPECT_LT(Save().GetDollars(), dollars);
    // The worker still has to walk to the counter, so the test waits for it.
    Await([] { return Counter().IsOccupiedByWorker(); }, 20);
}

TEST_F(WorkersTest, HireShortOfBothOffersGemsFirstThenDollarsAndEachOfferClosesOnceItsPackIsBought) {
    Save().DecreasePremium(Save().GetPremium() - 2);
    Interview();
    const float salary = *base::ParseFloat(program.TextOf("WorkerNegotiationsScreen/salary").substr(1));
    // Leaves the player 50 dollars short of the salary, a gap that the pack of 100 closes. With
    // only two gems as well, both offers have to come, one after the other.
    Save().DecreaseDollars(Save().GetDollars() - (salary - 50));
    // A pack is bought in two taps, one in the offer and one on the purchase sheet that follows,
    // with time for each to take effect.
    const auto buyFromTheOffer = [&](const std::string& pack) {
        program.Tap("ContextOfferScreen/" + pack + "/buy");
        program.StepSeconds(0.5);
        program.Tap("PurchaseSheet/buy");
        program.StepSeconds(1);
    };

    program.Tap("WorkerNegotiationsScreen/hire");
    EXPECT_EQ(program.TextOf("ContextOfferScreen/title"), "Not enough gems");
    buyFromTheOffer("premium250");
    // The two gems that were left and the 250 of the pack. The hire at the end takes five of them
    // and leaves 247.
    EXPECT_EQ(Save().GetPremium(), 252);
    EXPECT_FALSE(program.Sees("ContextOfferScreen/title"));

    program.Tap("WorkerNegotiationsScreen/hire");
    EXPECT_EQ(program.TextOf("ContextOfferScreen/title"), "Not enough money");
    buyFromTheOffer("dollars100");
    EXPECT_FALSE(program.Sees("ContextOfferScreen/title"));
    EXPECT_EQ(Save().GetHireCount(), 0) << "nothing is hired until Hire is tapped again";

    program.Tap("WorkerNegotiationsScreen/hire");
    EXPECT_EQ(Save().GetHireCount(), 1);
    EXPECT_EQ(Save().GetPremium(), 247);
}

TEST_F(WorkersTest, TheCashierChargesInFullEvenForOneUnit) {
    Hire();
    // How many units a customer buys is not set here, so customers keep coming until one has
    // bought a single unit. Each sale on the way is checked too: three units have to bring in 5.25
    // dollars.
    for (bool sawSingleUnit = false; !sawSingleUnit;) {
        const float before = Save().GetDollars();
        const Ref<StoreClient> client = Invite();
        Await([] { return !ClientManager::Instance()->HasShopingClients(); });
        // The wait above ends with the shopping and not with the customer's disappearance, because
        // its list of goods is still read here.
        const std::size_t units = client->ProductsData().size();
        ASSERT_NEAR(Save().GetDollars() - before, float(units) * ApplePrice, 0.002);
        sawSingleUnit = units == 1;
    }
}

TEST_F(WorkersTest, ADismissedCashierFinishesTheSaleAndLeavesNothingToTap) {
    const Ref<WorkerNPC> worker = Hire();
    program.WalkTo({1.8f, 0, 1.2f});
    Touch(worker->Object().Position() + Vec3::Up * 1.4f);
    // The question brought up by touching the cashier stays open until goods lie on the counter,
    // so the dismissal comes in the middle of a sale.
    InviteToCounter();
    program.Tap("ModalWindowScreen/accept");
    Await([&] { return worker->State() == WorkerState::GoingHome; });

    EXPECT_EQ(Save().GetCheckouts(), 1);
    EXPECT_FALSE(Counter().IsOccupiedByWorker());
    // Neither way of reaching the money may be left open once the cashier has taken the payment.
    EXPECT_FALSE(Money()->CanInteractWithoutAim() || Money()->CanBeInteracted(Hands()));
    EXPECT_FALSE(Save().FindWorkerShift()) << "a start would bring the dismissed cashier back";
    Await([&] { return !worker; });
}

TEST_F(WorkersTest, AFireEndsTheCashiersSaleUnpaid) {
    const Ref<WorkerNPC> worker = Hire();
    Invite();
    // Stops between the goods and the money: the payment is due but not yet taken when the fire
    // starts.
    Await([] { return Counter().IsPaymentDue(); });
    Crates()->SetOnFire();
    // Night would send the cashier home anyway; the unfinished sale must neither hold it back nor
    // be counted.
    FallNight();
    program.StepSeconds(5);

    EXPECT_EQ(Save().GetCheckouts(), 0);
    EXPECT_EQ(worker->State(), WorkerState::GoingHome);
}

TEST_F(WorkersTest, ACrashOnTheDayOfTheHireBringsThePaidCashierBackToTheCounter) {
    Hire();
    const float paid = Save().GetDollars();
    program.Kill();
    Restart();
    // The restarted game has a new clock, so it is paused again as the base fixture did with the
    // first.
    GameTimeManager::Instance()->Pause();

    const Ref<WorkerNPC> worker = engine::Scene::FindFirst<WorkerNPC>();
    ASSERT_TRUE(worker);
    EXPECT_EQ(worker->State(), WorkerState::Working);
    EXPECT_TRUE(Counter().IsOccupiedByWorker());
    EXPECT_FALSE(program.Sees("WorkerNegotiationsScreen/hire"));
    EXPECT_EQ(Save().GetDollars(), paid);
    EXPECT_EQ(Save().GetHireCount(), 1);

    // Gives the customer something to buy after the restart. The sale then shows that the cashier
    // serves and does not merely stand there.
    Crates()->SpawnOnShelv(Product(Apples), 0, AppleStock);
    const Ref<StoreClient> client = Invite();
    Await([] { return Save().GetCheckouts() == 1; });
    EXPECT_NEAR(Save().GetDollars() - paid, float(client->ProductsData().size()) * ApplePrice, 0.002);
    EXPECT_EQ(engine::Scene::FindAll<WorkerNPC>().size(), 1u);
}

TEST_F(WorkersTest, NoCashierComesBackAfterTheDayOfTheHireNorFromASaveThatKeptNoShift) {
    // Each start makes a new clock.
    const auto clock = [] { return GameTimeManager::Instance(); };
    // Each case changes the save or the clock between the hire and the crash in a way that has to
    // end the shift.
    const struct {
        const char* when;
        std::function<void()> beforeTheCrash;
    } cases[] = {
        {"a save without the shift", [] { Save().ClearWorkerShift(true); }},
        {"the next day", [&] { clock()->PrepareNextDay(); }},
        // Killed in the frame in which night falls, before the cashier has left.
        {"at night",
         [&] {
             // Turns the hours left until night into seconds and moves the clock on by them: with
             // 2 hours left it jumps by 7200. The new time is then saved, because the crash
             // follows at once.
             clock()->SetCurrentTime(clock()->CurrentTime() + float(clock()->HoursToNight()) * 3600);
             clock()->SaveData(true);
         }},
    };
    for (const auto& c : cases) {
        // The rounds share one store, so a new cashier is hired each time, which works only
        // because none came back in the round before.
        Hire();
        const float paid = Save().GetDollars();
        c.beforeTheCrash();
        program.Kill();
        Restart();
        GameTimeManager::Instance()->Pause();

        EXPECT_FALSE(engine::Scene::FindFirst<WorkerNPC>()) << c.when;
        EXPECT_FALSE(Counter().IsOccupiedByWorker()) << c.when;
        EXPECT_EQ(Save().GetDollars(), paid) << c.when;
    }
}

TEST_F(WorkersTest, TheSalaryFollowsSpeedHoursAndHiresAndDisturbsNoOtherDraw) {
    const WorkerSalaryGeneratorBasedOnHireCounter salary;
    // The state of the shared random numbers is kept and compared further down, so asking for a
    // salary must leave later draws as they were.
    const Random::State before = Random::SaveState();
    int seed = 0;
    // Looks for a seed whose full salary is 101, so that the table can name exact amounts. The
    // search gives up at 1000 seeds instead of running on.
    while (salary.Generate(seed, 8, 1) != 101)
        ASSERT_LT(++seed, 1000);

    // Worked from 101: speed 1.2 gives 121.2, which becomes 122; two hours pay half, 50.5, which
    // becomes 51, and no hours pay the same; six hours pay as much as eight; speed 4 would give
    // 404 and is held at 300.
    const struct {
        int hours;
        float speed;
        int expected;
    } cases[] = {{8, 1.2f, 122}, {4, 1.2f, 92}, {6, 1, 101}, {2, 1, 51}, {0, 1, 51}, {8, 4, 300}};
    for (const auto& c : cases)
        EXPECT_EQ(salary.Generate(seed, c.hours, c.speed), c.expected) << c.hours << " h at " << c.speed;
    EXPECT_EQ(Random::SaveState(), before);

    // With ten hires behind the player, the best of a hundred seeds has to reach the limit of 300
    // exactly and not pass it.
    for (int hire = 0; hire < 10; ++hire)
        Save().IncreaseHireCount();
    int highest = 0;
    for (seed = 0; seed < 100; ++seed)
        highest = std::max(highest, salary.Generate(seed, 8, 1));
    EXPECT_EQ(highest, 300);
}

} // namespace game
