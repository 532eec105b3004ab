#include "engine/physics/Collider.h"
#include "game/store/customers/ClientSpawner.h"
#include "game/store/customers/WalkingClient.h"
#include "tests/game/people/PeopleTest.h"

namespace game {

class AisleTest : public PeopleTest {
protected:
    static constexpr float Aisle = -1, Across = 5.8f; ///< Where its middle is, on x and on z.
    static constexpr float Front = 4.0f, Back = 7.5f; ///< On z: where those who go through it set out for.

    /// Sets furniture across the back of the store, leaving one aisle about a body wide from the front to the back.
    static void Furnish(float width = 1.0f) {
        for (const float side : {-1.0f, 1.0f}) {
            const Ref<SceneObject> piece = SceneObject::Create("Furniture");
            piece->SetLayer(7);
            piece->SetPosition({Aisle + side * (width / 2 + 4), 1, Across});
            piece->Add<engine::BoxCollider>()->SetSize({8, 2, 0.5f});
        }
        Building().UpdateNavmesh();
    }

    /// Sets a customer off from a step before one mouth of the aisle to beyond the other.
    void SendThrough(float from) {
        const Ref<SceneObject> client = engine::Scene::FindFirst<ClientSpawner>()->SpawnNextClient();
        client->SetPosition({Aisle, 0, from});
        const Vec3 to{Aisle, 0, from < Across ? Back : Front};
        ASSERT_TRUE(client->Get<WalkingClient>()->TryMove(to, OnMoveDone([this] { ++through; })));
    }

    int through = 0;
};

TEST_F(AisleTest, CustomersAndThePlayerMeetingInItAllGetThroughWithinHalfAMinute) {
    const struct {
        int fromEachEnd;
        bool player;
    } cases[] = {{1, false}, {2, false}, {1, true}, {2, true}};
    for (const auto& c : cases) {
        const std::string arrangement =
            fmt::format("{} from each end{}", c.fromEachEnd, c.player ? " and the player in the middle" : "");
        Restart();
        GameTimeManager::Instance()->Pause();
        Furnish();
        through = 0;
        engine::Scene::Find("Player")->SetPosition(c.player ? Vec3{Aisle, 0, Across} : Vec3{3, 0, 0});
        for (int i = 0; i < c.fromEachEnd; ++i) {
            SendThrough(Across - 1.2f - 0.7f * float(i));
            SendThrough(Across + 1.2f + 0.7f * float(i));
        }
        // Those from both ends press round the player, who then tries to get out at the front and on to the side.
        program.StepSeconds(5);
        if (c.player) {
            try {
                program.WalkTo({Aisle, 0, Front - 0.4f});
                program.WalkTo({Aisle - 1.6f, 0, Front - 0.7f});
            } catch (const std::exception&) { // Held up; the customers have to make way.
            }
        }
        EXPECT_TRUE(program.StepUntil([&] { return through == 2 * c.fromEachEnd; }, 30)) << arrangement;
    }
}

} // namespace game
