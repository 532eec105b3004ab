/*
 * Exercises a component pool through its spawner, then the replacement of a singleton, each in its
 * own test program. The pool test registers its component types under the names that its JSON
 * templates use, then sends pebbles out, takes them back and asks again. The singleton test steps
 * the program after each change, before it looks at the result.
 */
#include "game/core/spawning/RandomTemplatesSpawnerForPoints.h"
#include "tests/support/Program.h"

#include <gtest/gtest.h>

namespace game {
namespace {

struct Pebble : Component {};
struct Referee : Singleton<Referee> {};

TEST(Spawning, APoolGivesBackWhatWasReleasedLastAndASelectorGivesUp) {
    test::Program program;
    base::RegisterType<Pebble>("Pebble");
    base::RegisterType<ComponentPool<Pebble>>("Pebbles");
    program.WriteAsset("Pebble.json", R"({"components": [{"type": "Pebble"}]})");
    program.WriteAsset("Pool.json", R"({"components": [{"type": "Pebbles", "template": "Pebble"}]})");
    EXPECT_THROW(ComponentPool<Pebble>::Get(), base::NoneError);
    const Ref<SceneObject> pool = Template("Pool").Instantiate();

    RandomTemplatesSpawnerForPoints<Pebble> pebbles(std::make_shared<ComponentPoolSpawner<Pebble>>());
    pebbles.Spawn({}, {});
    const Ref<Pebble> last = pebbles.Spawn({}, {});
    pebbles.DespawnAll();
    EXPECT_TRUE(pebbles.SpawnedObjects().empty());
    EXPECT_THROW(ComponentPool<Pebble>::Release(last), base::InvalidOperationError);
    // The pool hands out the latest return first, here the second of the two pebbles.
    EXPECT_EQ(pebbles.Spawn({}, {}), last);

    // The checker refuses each point because ++tries is never below 0 here; after three refusals
    // TrySpawn returns false.
    int tries = 0;
    const RandomSpawnPointSelectorWithChecker nowhere(
        {pool, pool}, [&](Vec3) { return ++tries < 0; }, 1);
    EXPECT_FALSE(pebbles.TrySpawn(nowhere));
    EXPECT_EQ(tries, 3);
}

TEST(Singleton, TheFirstStaysAndADestroyedOneMakesRoom) {
    test::Program program;
    const auto add = [] { return SceneObject::Create("referee")->Add<Referee>(); };
    const Ref<Referee> first = add(), second = add();
    program.Step();
    EXPECT_EQ(Referee::Instance(), first);
    EXPECT_FALSE(second);

    first->Object().Destroy();
    program.Step();
    const Ref<Referee> third = add();
    EXPECT_EQ(Referee::Instance(), third);
}

} // namespace
} // namespace game
