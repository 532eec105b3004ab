/*
 * Walks, turns, drags and throws in the furnished store, and checks that the view, the body and
 * the boxes stay out of solid things and that look input turns the view as far as it should. The
 * fixture builds shapes for what the eye sees close up and names the fixed colliders inside them,
 * while StillWorld keeps the drawn triangles, so that things without a collider are found too. The
 * tests set the player down directly, step frames and check either after each frame or once all
 * has come to rest. Boxes are destroyed between rounds, so no round starts with the load of
 * another.
 */
#include "engine/input/Input.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Application.h"
#include "engine/ui/Stick.h"
#include "engine/ui/Widget.h"
#include "game/core/Layers.h"
#include "game/store/checkout/Checkout.h"
#include "game/store/checkout/ShopProduct.h"
#include "game/store/customers/ClientSpawner.h"
#include "game/store/fixtures/OpenShop.h"
#include "game/store/player/PlayerInputSystem.h"
#include "game/store/player/PlayerObject.h"
#include "game/ui/giftbox/GiftBoxManager.h"
#include "tests/game/stock/StockTest.h"

#include <deque>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <map>

namespace game {
namespace {

/// What is drawn near eye height and stays where it is while the player walks, as triangles in the world: everything
/// but the people, the goods and the loose boxes, so also the signs, the computer, the bin and the furniture that was
/// moved.
class StillWorld {
public:
    struct Triangle {
        Vec3 a, b, c;
        Bounds bounds;
        const std::string* name;
    };

    // Takes a snapshot in the pose of this moment. What moves afterwards is not followed, so
    // furniture must stand and signs must have turned before it is made.
    StillWorld() {
        const SceneObject& player = *engine::Scene::Find("Player");
        for (const engine::MeshRenderer* renderer : engine::MeshRenderer::AllActive()) {
            const SceneObject& object = renderer->Object();
            if (!renderer->GetMesh() || object.IsWithin(player) || object.GetInParent<ShopProduct>() ||
                object.GetInParent<engine::NavAgent>())
                continue;
            // A body that physics moves, such as that of a loose box, rules the object out.
            // Furniture counts as still because it has no body or a kinematic one.
            const Ref<engine::RigidBody> body = object.GetInParent<engine::RigidBody>();
            if (body && !body->IsKinematic())
                continue;
            const engine::Geometry& geometry = renderer->GetMesh()->Source().detailed;
            const bool jointed = !renderer->Joints().empty();
            const std::string& name = names.emplace_back(object.Path());
            std::vector<Vec3> world;
            // The vertices of a jointed mesh are held relative to their joints, so each one goes
            // to the world through its own joint; the others go through the object itself.
            for (const engine::Vertex& vertex : geometry.vertices)
                world.push_back(
                    (jointed ? renderer->Joints().at(vertex.joint)->World() : object.World()).Point(vertex.position));
            for (const auto& slot : geometry.slots) {
                // Three indices in a row make a triangle, and the bound drops an incomplete rest.
                for (std::size_t i = 0; i + 2 < slot.size(); i += 3) {
                    Triangle triangle{world[slot[i]], world[slot[i + 1]], world[slot[i + 2]], {}, &name};
                    triangle.bounds.Include(triangle.a);
                    triangle.bounds.Include(triangle.b);
                    triangle.bounds.Include(triangle.c);
                    // Keeps a triangle if any of its height lies within the band: one from 0 to 3
                    // metres stays, one that ends at 0.9 goes.
                    if (triangle.bounds.max.y > Low && triangle.bounds.min.y < High)
                        triangles.push_back(triangle);
                }
            }
        }
        // A triangle is listed in every cell that it spans.
        for (std::size_t i = 0; i < triangles.size(); ++i) {
            const Bounds& bounds = triangles[i].bounds;
            // The loops run one step past the far edge and clamp back to it, so the last cell is
            // not missed. From 0.4 to 0.6 the samples are 0.4 and 0.9, the latter clamped to 0.6,
            // which gives cells 0 and 1.
            for (float x = bounds.min.x; x < bounds.max.x + CellSize; x += CellSize)
                for (float z = bounds.min.z; z < bounds.max.z + CellSize; z += CellSize) {
                    auto& cell = cells[Cell({std::min(x, bounds.max.x), 0, std::min(z, bounds.max.z)})];
                    // A clamped sample can fall into a cell that was already filled, so the index
                    // is looked up before it is added.
                    if (std::ranges::find(cell, i) == cell.end())
                        cell.push_back(i);
                }
        }
    }

    /// The drawn triangles that come within the reach of the point.
    std::vector<const Triangle*> DrawnNear(Vec3 point, float reach) const {
        std::vector<const Triangle*> near;
        // The reach may be longer than a cell: every cell that it touches is looked in.
        const auto [fromX, fromZ] = Cell(point - Vec3::One * reach);
        const auto [toX, toZ] = Cell(point + Vec3::One * reach);
        for (int x = fromX; x <= toX; ++x)
            for (int z = fromZ; z <= toZ; ++z) {
                const auto cell = cells.find({x, z});
                if (cell == cells.end())
                    continue;
                for (const std::size_t i : cell->second) {
                    const Triangle* triangle = &triangles[i];
                    // The size is a full width, so twice the reach is added to grow the box by the
                    // reach on each side. Comparing boxes may let in a triangle slightly farther
                    // away, but leaves out none within the reach; Crossing does the exact test.
                    const Bounds grown =
                        Bounds::Around(triangle->bounds.Center(), triangle->bounds.Size() + Vec3::One * 2 * reach);
                    // A triangle listed in several cells turns up several times and is taken once.
                    if (grown.Contains(point) && std::ranges::find(near, triangle) == near.end())
                        near.push_back(triangle);
                }
            }
        return near;
    }

    /// How far along the segment it first meets the triangle, from either side.
    static std::optional<float> Crossing(Vec3 from, Vec3 to, const Triangle& triangle) {
        // Solves from + s * along = a + u * ab + v * ac, the usual test of a ray against a
        // triangle. As along keeps its full length, s is a share of the segment: 0.25 is a quarter
        // of the way.
        const Vec3 along = to - from, ab = triangle.b - triangle.a, ac = triangle.c - triangle.a;
        const Vec3 p = Cross(along, ac);
        const float det = Dot(ab, p);
        // Close to zero the segment runs parallel to the triangle, or the triangle has no area;
        // either way it counts as no crossing. Only the size is compared, so both faces of a
        // triangle can be hit.
        if (std::abs(det) < 1e-12f)
            return std::nullopt;
        const Vec3 t = from - triangle.a;
        const float u = Dot(t, p) / det;
        const Vec3 q = Cross(t, ab);
        const float v = Dot(along, q) / det;
        const float s = Dot(ac, q) / det;
        // The point is inside the triangle if u and v are not negative and add up to at most 1,
        // and on the segment if s is from 0 to 1. Edges and ends count as hits.
        if (u < 0 || v < 0 || u + v > 1 || s < 0 || s > 1)
            return std::nullopt;
        return s;
    }

    static constexpr float Low = 0.9f, High = 2.4f; ///< Metres: the heights that eyes can come near.

private:
    static constexpr float CellSize = 0.5f;
    static std::pair<int, int> Cell(Vec3 point) {
        // Rounds down and not towards zero: x = -0.2 belongs to cell -1, while a plain cast would
        // put it in cell 0 together with 0.2.
        return {int(std::floor(point.x / CellSize)), int(std::floor(point.z / CellSize))};
    }

    // Triangles point to these names. A deque leaves its elements where they are when more are
    // added at the end, which a vector would not.
    std::deque<std::string> names;
    std::vector<Triangle> triangles;
    // Holds indices into the triangles by cell of the ground plan; height plays no part in it.
    std::map<std::pair<int, int>, std::vector<std::size_t>> cells;
};

class Bodies : public StockTest {
protected:
    static SceneObject& Player() { return *engine::Scene::Find("Player"); }

    /// The walls, floors, fixtures and furniture that the shape is in.
    static std::vector<std::string> FixedAround(const engine::Shape& shape) {
        std::vector<std::string> names;
        for (const Ref<engine::Collider>& each :
             engine::Physics::Overlap(shape, engine::Physics::CollidingWith(layers::Player))) {
            // No body or a kinematic one marks a fixed thing, so loose boxes do not count. The
            // names are returned so that a failed check shows what was entered.
            const Ref<engine::RigidBody> body = each->Body();
            if (!each->IsTrigger() && !each->IsCharacter() && (!body || body->IsKinematic()))
                names.push_back(each->Object().Name());
        }
        return names;
    }
    /// The walls, fixtures and furniture that a loose box has sunk into, the ground aside.
    static std::vector<std::string> WallsAround(const CardboxGeneral& box) {
        const engine::Shape shape = box.Object().Get<engine::Collider>()->WorldShape();
        std::vector<std::string> names;
        for (const Ref<engine::Collider>& each : engine::Physics::Overlap(shape)) {
            const Ref<engine::RigidBody> body = each->Body();
            // A box that rests against something may overlap it slightly, so only a depth of more
            // than a centimetre counts as sunk in.
            const auto depth = engine::Penetration(shape, each->WorldShape());
            if (!each->IsTrigger() && !each->IsCharacter() && (!body || body->IsKinematic()) &&
                each->Object().Layer() != layers::Floor && !each->Object().IsWithin(box.Object()) && depth &&
                depth->Length() > 0.01f)
                names.push_back(each->Object().Name());
        }
        return names;
    }
    /// A box around what the camera sees up to its near plane.
    static engine::Shape NearFrustum() {
        const engine::Camera& eye = *engine::Camera::Main();
        // The far corner of the screen, taken at the near plane and turned back into the camera's
        // own axes, gives half the width and half the height of that plane.
        const Vec3 corner = eye.ScreenToWorld(
            {float(engine::Application::ScreenWidth()), float(engine::Application::ScreenHeight()), eye.nearClip});
        const Vec3 extent = eye.Object().Rotation().Inverse() * (corner - eye.Object().Position());
        // The middle lies half the near distance ahead, so the box runs from the eye to the near
        // plane. It is as wide at the eye as at the plane, which makes it stricter than the
        // pyramid that is drawn.
        return {eye.Object().Position() + eye.Object().Forward() * (eye.nearClip / 2),
                eye.Object().Rotation(),
                {extent.x, extent.y, eye.nearClip / 2},
                false};
    }
    /// The middle of the view, up to a little more than a step's length ahead of the eyes.
    static engine::Shape AheadOfTheEyes() {
        const SceneObject& eye = engine::Camera::Main()->Object();
        // Equal half sizes make the rounded shape a ball with a radius of 12 cm, which covers 13
        // to 37 cm ahead of the eyes.
        return {eye.Position() + eye.Forward() * 0.25f, {}, Vec3::One * 0.12f, true};
    }
    /// A box around each drawn part of the object, in the part's own space.
    static std::vector<engine::Shape> DrawnParts(const SceneObject& object) {
        std::vector<engine::Shape> parts;
        for (const Ref<engine::MeshRenderer>& renderer : object.GetAllInChildren<engine::MeshRenderer>()) {
            const SceneObject& part = renderer->Object();
            const Bounds local = renderer->GetMesh()->LocalBounds();
            const base::Affine world = part.World();
            // The lengths of the world axes carry the scale, while the rotation is handed over
            // separately. A size of 1 on an axis of length 2 gives a half size of 1.
            parts.push_back({world.Point(local.Center()), part.Rotation(),
                             local.Size() / 2 * Vec3{world.x.Length(), world.y.Length(), world.z.Length()}, false});
        }
        return parts;
    }
    // The step lets the camera follow the body before its position is read; aiming earlier would
    // start from the old place. The target is far off, so the direction need not have a length of
    // 1.
    void Place(Vec3 at, Vec3 facing) {
        Player().SetPosition(at);
        program.Step();
        program.AimAt(engine::Camera::Main()->Object().Position() + facing * 50);
    }
};

TEST_F(Bodies, NeitherTheViewNorTheCarriedBoxEntersAWallOrADoorPostAndTheViewKeepsItsDistance) {
    const struct {
        const char* what;
        Vec3 from, facing;
        const char* key;
    } walks[] = {
        {"into the front wall", {3.5f, 0, 1.5f}, {0, 0, -1}, "w"},
        {"backing into the front wall", {3.5f, 0, 1.5f}, {0, 0, 1}, "s"},
        {"sideways into the east wall", {5, 0, 1.5f}, {0, 0, -1}, "d"},
        {"along the front wall", {3.5f, 0, 0.5f}, {-0.7f, 0, -0.7f}, "w"},
        {"into a door post from inside", {1.6f, 0, 0.9f}, {-0.55f, 0, -0.83f}, "w"},
        {"into a door post from outside", {1.6f, 0, -0.9f}, {-0.55f, 0, 0.83f}, "w"},
        {"backing into a door post", {1.6f, 0, -0.9f}, {0.55f, 0, -0.83f}, "s"},
        {"sideways past a door post", {0.4f, 0, -0.15f}, {0, 0, 1}, "d"},
        {"into a cupboard", {0, 0, 6.6f}, {0, 0, 1}, "w"},
        {"into the till from behind", {5, 0, 2.2f}, {-1, 0, 0}, "w"},
        {"into the till from the side", {3.5f, 0, 0.5f}, {0, 0, 1}, "w"},
    };
    // Every walk is made with empty hands and again with a box, since the load reaches farther
    // than the body.
    for (const bool carrying : {false, true}) {
        for (const auto& walk : walks) {
            SCOPED_TRACE(std::string(walk.what) + (carrying ? ", with a box" : ""));
            const Ref<CardboxGeneral> box = carrying ? HoldBox(Product(Cereal)) : nullptr;
            Place(walk.from, walk.facing);
            const Vec3 start = Player().Position();
            program.SetKey(walk.key, true);
            for (int frame = 0; frame < 90; ++frame) {
                // Turning on the spot swings the load round, too.
                if (frame > 60)
                    Player().SetRotation(Player().Rotation() * Quat::Euler(0, frame % 20 < 10 ? 4.0f : -4.0f, 0));
                program.Step();
                // Checked in each frame and not only at the end, because a single frame inside a
                // wall would already be seen.
                ASSERT_THAT(FixedAround(NearFrustum()), testing::IsEmpty()) << "frame " << frame;
                ASSERT_THAT(FixedAround(AheadOfTheEyes()), testing::IsEmpty()) << "frame " << frame;
                if (box) {
                    const engine::Shape load = box->Object().Get<engine::Collider>()->WorldShape();
                    ASSERT_THAT(FixedAround(load), testing::IsEmpty()) << "frame " << frame;
                }
            }
            program.SetKey(walk.key, false);
            // Without this, a player stuck at the start would pass all the checks above.
            EXPECT_GT(Distance(Player().Position(), start), 0.1f) << "the walk went somewhere";
            if (box) {
                // The box goes first, then the hands forget it, and a frame passes, so that the
                // next walk begins with free hands.
                box->Object().Destroy();
                Hands().ResetGrabbed();
                program.Step();
            }
        }
    }
}

TEST_F(Bodies, WhereverTheBodyCanStandOrTurnTheNearPlaneCrossesNoWallWindowOrFixture) {
    // Every place on a 10 cm grid in the shop and on its pavement where the body fits, empty-handed or carrying, at
    // every heading that it may have walked at and then turned to on the spot, looking level, up and down: nothing
    // drawn or solid may lie between the body's middle and the eye, or between the eye and its near plane. The store is
    // open, so the door sign shows its other face, and a fridge stands where the player put it.
    const std::size_t starters = Building().GetCupboards().size();
    Stand({-1, 0, 1.5f}, -Vec3::Right);
    Unpack(Fridge);
    Press(ActionType::PLACE);
    // A fridge that could not be put down would quietly make the search below easier, so the test
    // stops here.
    ASSERT_EQ(Building().GetCupboards().size(), starters + 1);
    engine::Scene::Find("OpenSign")->Get<OpenShop>()->ShowOpened(true);
    program.StepSeconds(1);
    // Made only now that the fridge stands and the sign has had a second to turn.
    const StillWorld world;
    PlayerObject& player = *Player().Get<PlayerObject>();
    engine::CharacterController& body = *Player().Get<engine::CharacterController>();
    const SceneObject& eyes = *engine::Scene::Find("Eyes");
    // The eye's place in the body's own axes. It lets the loops work out the eye for any heading
    // without moving the player or stepping a frame.
    const Vec3 eyeInBody = Player().Rotation().Inverse() * (eyes.Position() - Player().Position());
    // What a body keeps out of; a low edge it rides over.
    const auto solid = [](const engine::Collider& each) {
        const Ref<engine::RigidBody> rigid = each.Body();
        return !each.IsTrigger() && !each.IsCharacter() && (!rigid || rigid->IsKinematic()) &&
               each.Object().Layer() != layers::Floor && each.WorldShape().WorldBounds().max.y > 0.35f;
    };
    // Counts the crossings by what was crossed and keeps the first place as an example, so one run
    // reports everything in a short list instead of stopping at the first.
    std::map<std::string, std::pair<int, std::string>> crossed;
    const auto cross = [&](const std::string& what, const std::string& where) {
        auto& [count, example] = crossed[what];
        if (count++ == 0)
            example = where;
    };
    struct Screen {
        int width, height;
        Vec2 half; ///< Of the near plane, in metres.
    };
    std::vector<Screen> screens;
    // The near plane has another width for each shape of screen. It is measured once per size,
    // after two frames in which the camera can take on the new size.
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{1600, 720}, std::pair{1024, 768}}) {
        program.SetScreenSize(width, height);
        program.Step(2);
        const engine::Camera& camera = *engine::Camera::Main();
        const Vec3 corner =
            camera.Object().Rotation().Inverse() *
            (camera.ScreenToWorld({float(width), float(height), camera.nearClip}) - camera.Object().Position());
        screens.push_back({width, height, {corner.x, corner.y}});
    }
    const float nearClip = engine::Camera::Main()->nearClip;
    for (const bool carrying : {false, true}) {
        // Carrying changes the body, so its middle and its shape are read after this call.
        player.PrepareForGrabbed(carrying);
        const Vec3 center = body.Center();
        const engine::Shape own = body.WorldShape();
        const float radius = own.Radius();
        for (float x = -8; x <= 8; x += 0.1f) {
            for (float z = -3; z <= 8.5f; z += 0.1f) {
                // The body is lifted by 5 cm, and so are the eye level and the origin further
                // down, so that all three belong to one pose.
                const Vec3 at{x, center.y + 0.05f, z};
                const engine::Shape capsule{at, {}, own.halfSize, true};
                const std::vector<Ref<engine::Collider>> touched =
                    engine::Physics::Overlap(capsule, engine::Physics::CollidingWith(layers::Player));
                // A place where the body would sink more than 2 mm into something solid cannot be
                // stood on and is skipped. Mere contact is allowed, for the places right against a
                // wall are the ones that matter.
                if (std::ranges::any_of(touched, [&](const Ref<engine::Collider>& each) {
                        const auto depth = engine::Penetration(capsule, each->WorldShape());
                        return solid(*each) && depth && depth->Length() > 0.002f;
                    }))
                    continue;
                const Vec3 level{x, eyeInBody.y + 0.05f, z};
                // What is near is gathered once for each place, around the body's middle at eye
                // height. The reach has to cover the eye's offset and the near plane, or a segment
                // could cross something that is not on the list.
                const std::vector<const StillWorld::Triangle*> drawn = world.DrawnNear(level, radius + 0.15f);
                std::vector<Ref<engine::Collider>> fixed =
                    engine::Physics::Near(Bounds::Around(level, Vec3::One * 2 * (radius + 0.15f)),
                                          engine::Physics::CollidingWith(layers::Player));
                // Barriers have helped to decide where the body fits, but the view is not tested
                // against them.
                std::erase_if(fixed, [&](const Ref<engine::Collider>& each) {
                    return !solid(*each) || each->Object().Layer() == layers::Barrier;
                });
                // In the open there is nothing to cross, and skipping the headings here saves most
                // of the work in the middle of the floor.
                if (drawn.empty() && fixed.empty())
                    continue;
                for (int turned = 0; turned < 8; ++turned) {
                    const float yaw = float(turned) * 45;
                    const Quat heading = Quat::Euler(0, yaw, 0);
                    // While carrying, the body may have walked facing one way and then turned on the spot.
                    for (int walked = 0; walked < (carrying ? 8 : 1); ++walked) {
                        const float walkedYaw = carrying ? float(walked) * 45 : yaw;
                        // Works back from the body's middle to the player's origin, using the
                        // heading at which the body came here. With a middle 10 cm ahead of the
                        // origin and a walk at 0 degrees, the origin lies 10 cm behind the place.
                        const Vec3 origin = at.WithY(0.05f) - Quat::Euler(0, walkedYaw, 0) * center.WithY(0);
                        // The eye turns with the present heading, so after a turn on the spot it
                        // can be on another side of the body than when walking.
                        const Vec3 eye = origin + heading * eyeInBody;
                        for (const float pitch : {0.0f, 60.0f, -60.0f}) {
                            const Quat look = heading * Quat::Euler(pitch, 0, 0);
                            for (const Screen& screen : screens) {
                                // One segment from the body's middle to the eye, then nine from
                                // the eye to the corners, the edge middles and the centre of the
                                // near plane.
                                std::vector<std::pair<Vec3, Vec3>> segments{{level.WithY(eye.y), eye}};
                                for (const float across : {-1.0f, 0.0f, 1.0f})
                                    for (const float up : {-1.0f, 0.0f, 1.0f})
                                        segments.emplace_back(eye, eye + look * Vec3{across * screen.half.x,
                                                                                     up * screen.half.y, nearClip});
                                // A function, so that the text is put together only for a crossing
                                // and not for each of the many segments.
                                const auto where = [&] {
                                    return fmt::format("{}x{}{}, body at {:.2f} {:.2f} walking at {}, facing {}, "
                                                       "pitch {}, eye {:.3f} {:.3f}",
                                                       screen.width, screen.height, carrying ? " carrying" : "",
                                                       origin.x, origin.z, walkedYaw, yaw, pitch, eye.x, eye.z);
                                };
                                for (const auto& [from, to] : segments) {
                                    for (const StillWorld::Triangle* triangle : drawn) {
                                        if (StillWorld::Crossing(from, to, *triangle))
                                            cross("drawn " + *triangle->name, where());
                                    }
                                    for (const Ref<engine::Collider>& each : fixed) {
                                        const engine::Shape shape = each->WorldShape();
                                        // The ray takes a direction of length 1 and a separate
                                        // length, so it ends where the segment does.
                                        const float length = Distance(from, to);
                                        // The first segment starts inside the body, where no collider is.
                                        if (shape.Raycast({from, (to - from) / length}, length))
                                            cross("collider " + each->Object().Name(), where());
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
    // Gives the body back its shape for empty hands.
    player.PrepareForGrabbed(false);
    std::string report;
    for (const auto& [what, seen] : crossed)
        report += fmt::format("{}: {} times, first {}\n", what, seen.first, seen.second);
    // Comparing the whole report with an empty text prints every crossing at once when the test
    // fails.
    EXPECT_EQ(report, "");
}

TEST_F(Bodies, WalkingStraightAtTheDoorwayFromTheStreetTakesThePlayerInAndTheWallBesideItStopsThem) {
    // Up to 0.9 metres from the middle the player has to get in, also at a slant. From 1.5 metres
    // on, the wall has to stop them.
    const struct {
        float x, heading; ///< Metres from the middle of the doorway, degrees to the east.
        bool in;
    } walks[] = {
        {0, 0, true},       {0.5f, 0, true},   {-0.8f, 0, true}, {0.9f, 0, true},  {-0.9f, 0, true},  {0.7f, 10, true},
        {-0.6f, -10, true}, {0.9f, -20, true}, {1.6f, 0, false}, {2.5f, 0, false}, {-3.0f, 0, false}, {-1.5f, 0, false},
    };
    for (const bool carrying : {false, true}) {
        for (const auto& walk : walks) {
            SCOPED_TRACE(fmt::format("from {} m at {} degrees{}", walk.x, walk.heading, carrying ? ", carrying" : ""));
            const Ref<CardboxGeneral> box = carrying ? HoldBox(Product(Cereal)) : nullptr;
            const float heading = base::Radians(walk.heading);
            // A heading of 0 points along z into the shop and 90 would point along x to the east;
            // 10 degrees gives about 0.17 and 0.98.
            Place({walk.x, 0, -1.6f}, {std::sin(heading), 0, std::cos(heading)});
            program.HoldKey("w", 1.5);
            // The front wall is near z = 0 and the walk starts at -1.6, so more than 0.6 means
            // well inside and not stuck in the doorway.
            EXPECT_EQ(Player().Position().z > 0.6f, walk.in) << Player().Position().x << " " << Player().Position().z;
            if (box) {
                box->Object().Destroy();
                Hands().ResetGrabbed();
                program.Step();
            }
        }
    }
}

TEST_F(Bodies, TheFlapsOfAnOpenBoxInHandStayOutOfWallsWindowsAndFurniture) {
    const struct {
        const char* what;
        Vec3 from, facing;
    } walks[] = {
        {"into a window", {5, 0, 1}, {0, 0, -1}},
        {"into a window from the street", {3.75f, 0, -1.5f}, {0, 0, 1}},
        {"into the produce crates", {-2.6f, 0, 2.4f}, {0, 0, 1}},
        {"into the shelf", {0.3f, 0, 6}, {0, 0, 1}},
    };
    for (const auto& walk : walks) {
        SCOPED_TRACE(walk.what);
        const Ref<CardboxGeneral> box = HoldBox(Product(Cereal));
        Press(ActionType::OPEN);
        // The flaps need time to swing out, and the walk should begin with them fully open.
        program.StepSeconds(0.6);
        Place(walk.from, walk.facing);
        program.SetKey("w", true);
        for (int frame = 0; frame < 90; ++frame) {
            program.Step();
            // Each drawn part has a box of its own, so a flap is checked at the angle at which it
            // stands. One box around the whole load would not show that.
            for (const engine::Shape& part : DrawnParts(box->Object()))
                ASSERT_THAT(FixedAround(part), testing::IsEmpty()) << "frame " << frame;
        }
        program.SetKey("w", false);
        box->Object().Destroy();
        Hands().ResetGrabbed();
        program.Step();
    }
}

TEST_F(Bodies, TheBoxInHandAlwaysShowsAheadOfTheEyesAtEveryScreenShape) {
    const struct {
        const char* what;
        Vec3 from, facing;
        bool walk;
    } stands[] = {
        {"in the open", {0, 0, 3}, {0, 0, 1}, false},
        {"against a window", {5, 0, 1}, {0, 0, -1}, true},
        {"along the front wall", {3.5f, 0, 0.5f}, {-0.7f, 0, -0.7f}, true},
        {"beside the produce crates", {-1.9f, 0, 3.3f}, {-1, 0, 0}, false},
        {"at the produce crates", {-2.6f, 0, 3.1f}, {0, 0, 1}, false},
    };
    const struct {
        const char* what;
        bool open;
        int units;
    } loads[] = {{"closed and full", false, 12}, {"open and full", true, 12}, {"open and empty", true, 0}};
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{1600, 720}, std::pair{1280, 960}}) {
        program.SetScreenSize(width, height);
        program.Step(2);
        for (const auto& load : loads) {
            const Ref<CardboxGeneral> box =
                World().SpawnCardbox(Product(Cereal)->CardboxTemplate(), Product(Cereal), load.units);
            box->Grab(true);
            program.Step();
            if (load.open) {
                Press(ActionType::OPEN);
                program.StepSeconds(0.6);
            }
            for (const auto& stand : stands) {
                for (const float pitch : {0.0f, 20.0f, -40.0f}) {
                    const std::string seen =
                        fmt::format("{}x{}, {}, {}, pitch {}", width, height, load.what, stand.what, pitch);
                    Place(stand.from, stand.facing);
                    if (stand.walk)
                        program.HoldKey("w", 1);
                    // The aim is taken after the walk, from where the eyes are by then. A pitch of
                    // 20 degrees has a tangent of about 0.36, so the target lies some 18 metres up
                    // at a distance of 50.
                    program.AimAt(engine::Camera::Main()->Object().Position() +
                                  (stand.facing + Vec3::Up * std::tan(base::Radians(pitch))) * 50);
                    program.Step(2);
                    const engine::Camera& eye = *engine::Camera::Main();
                    // Collects all the corners of all the parts: x and y in pixels, and z as the
                    // distance ahead of the camera.
                    Bounds onScreen;
                    for (const engine::Shape& part : DrawnParts(box->Object())) {
                        // The bits of the number choose the sign on each axis, and the frame of
                        // the part turns these unit corners into its real ones.
                        for (int corner = 0; corner < 8; ++corner)
                            onScreen.Include(eye.WorldToScreen(part.Frame().Point(
                                {corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f, corner & 4 ? 1.0f : -1.0f})));
                    }
                    EXPECT_GT(onScreen.min.z, eye.nearClip) << seen << ": all of it is ahead of the near plane";
                    // On a screen of 1280 by 720 the top has to lie between 108 and 432 pixels,
                    // the left edge before 512 and the right edge beyond 768.
                    EXPECT_GT(onScreen.max.y, 0.15f * float(height)) << seen << ": its top is well up the screen";
                    EXPECT_LT(onScreen.max.y, 0.6f * float(height)) << seen << ": it leaves the aim free";
                    EXPECT_LT(onScreen.min.x, 0.4f * float(width)) << seen;
                    EXPECT_GT(onScreen.max.x, 0.6f * float(width)) << seen << ": it lies across the middle";
                }
            }
            box->Object().Destroy();
            Hands().ResetGrabbed();
            program.Step();
        }
    }
}

TEST_F(Bodies, WalkingIntoALooseBoxNudgesItAlongAndNoFurther) {
    const struct {
        const char* what;
        Vec3 box, from, facing;
        bool carrying;
    } bumps[] = {
        {"head on", {0, 0, 4}, {0, 0, 2.8f}, {0, 0, 1}, false},
        {"glancing", {0.3f, 0, 4}, {0, 0, 2.8f}, {0, 0, 1}, false},
        {"with a box in hand", {0, 0, 4}, {0, 0, 2.8f}, {0, 0, 1}, true},
        {"against the front wall", {3.5f, 0, 0.4f}, {3.5f, 0, 1.8f}, {0, 0, -1}, false},
    };
    for (const auto& bump : bumps) {
        SCOPED_TRACE(bump.what);
        // The loose box is dropped before the other is taken in hand, and the player is placed
        // last, so the walk starts at the stated distance.
        const Ref<CardboxGeneral> box = DropBox(*Product(Bread), 6, bump.box);
        const Ref<CardboxGeneral> held = bump.carrying ? HoldBox(Product(Cereal)) : nullptr;
        Place(bump.from, bump.facing);
        const Vec3 before = box->Object().Position();
        float fastest = 0;
        program.SetKey("w", true);
        for (int frame = 0; frame < 60; ++frame) {
            program.Step();
            // Only the speed along the ground counts, so the box settling on the floor does not
            // show up as a push.
            fastest = std::max(fastest, box->Object().Get<engine::RigidBody>()->Velocity().WithY(0).Length());
        }
        program.SetKey("w", false);
        // The place at the moment the key is let go tells the push from what follows: the box may
        // be nudged while the player walks, but may hardly slide on in the three seconds after.
        const Vec3 atStop = box->Object().Position();
        program.StepSeconds(3);
        const Vec3 after = box->Object().Position();
        EXPECT_LE(fastest, 0.8f);
        EXPECT_LE(Distance(before, after), 1.0f);
        EXPECT_LE(Distance(atStop, after), 0.15f) << "it stops when the player does";
        EXPECT_GT(after.z, 0) << "it stays in the shop";
        box->Object().Destroy();
        if (held) {
            held->Object().Destroy();
            Hands().ResetGrabbed();
        }
        program.Step();
    }
}

TEST_F(Bodies, OneWalkIntoALooseBoxOrTheGiftMovesItAFewCentimetresAtMost) {
    // Headings are degrees from straight into the shop; a tilt below 1 is a stick held part of the way over.
    const struct {
        const char* what;
        Vec3 box;
        float heading, tilt;
        // Without a key the walk is made with the stick, which is the way to go slower than full
        // speed.
        const char* key;
        bool gift;
    } walks[] = {
        {"head on", {0, 0, 4}, 0, 1, "w", false},
        {"head on, slowly", {0, 0, 4}, 0, 0.4f, nullptr, false},
        {"at 30 degrees", {0, 0, 4}, 30, 1, "w", false},
        {"at 60 degrees, half speed", {0, 0, 4}, 60, 0.5f, nullptr, false},
        {"sideways", {0, 0, 4}, 90, 1, "d", false},
        {"backing into it", {0, 0, 4}, 180, 1, "s", false},
        {"into the front wall", {3.5f, 0, 0.45f}, 180, 1, "w", false},
        {"towards the street", {-1, 0, -3.9f}, 180, 1, "w", false},
        {"the gift, head on", {}, 180, 1, "w", true},
        {"the gift, glancing", {}, 150, 0.7f, nullptr, true},
    };
    program.UseTouchControls(false);
    for (const auto& walk : walks) {
        SCOPED_TRACE(walk.what);
        // The player waits far back in the shop, out of the way, while the box comes down.
        Player().SetPosition({0, 0, 8});
        program.Step();
        Ref<CardboxGeneral> box;
        if (walk.gift) {
            // The gift has a place of its own, which is why its rows give none; the position is
            // read from the box once it lies there.
            GiftBoxManager::Instance()->SpawnInitialGiftBox();
            box = World().GetGiftBoxCardbox();
            program.StepSeconds(0.5);
        } else {
            box = DropBox(*Product(Bread), 6, walk.box);
        }
        ASSERT_TRUE(box);
        const Vec3 before = box->Object().Position();
        const Vec3 along = Quat::Euler(0, walk.heading, 0) * Vec3::Forward;
        // Backing or stepping sideways into it, the body faces away or across.
        const std::string key = walk.key ? walk.key : "w";
        // Turns the body so that the key moves it along the heading. With "s" at 180 the body
        // faces 360, which is into the shop, and backs towards the street; with "d" at 90 it faces
        // 0 and steps to the east.
        const float facing = walk.heading + (key == "s" ? 180.0f : key == "d" ? -90.0f : 0.0f);
        // Every walk begins 1.4 metres from the box on the near side, in line with its middle.
        Player().SetPosition(before - along * 1.4f);
        Player().SetRotation(Quat::Euler(0, facing, 0));
        program.Step();
        const Vec3 inside = before;
        if (walk.key) {
            program.SetKey(walk.key, true);
            program.StepSeconds(3);
            program.SetKey(walk.key, false);
        } else {
            const engine::Widget& stick = *program.FindAll("moveStick").at(0)->Get<engine::Widget>();
            const Vec2 centre = stick.ScreenRect().Center();
            program.Press(centre);
            program.Move(centre + Vec2(0, 30));
            // Finds out how many pixels make a full push: if 30 pixels give a value of 0.5, one
            // unit takes 60, and a tilt of 0.4 needs 24. The trial push must stay short of the
            // stick's limit, or the result would be too large.
            const float perUnit = 30 / stick.Object().Get<engine::Stick>()->Value().Length();
            program.Move(centre + Vec2(0, walk.tilt * perUnit));
            program.StepSeconds(3);
            program.Release();
        }
        // The box is measured only once it has had time to come to rest.
        program.StepSeconds(3);
        const Vec3 after = box->Object().Position();
        // The walk goes on for three seconds, long enough to push the box much farther if it gave
        // way steadily.
        EXPECT_LE((after - before).WithY(0).Length(), 0.35f);
        EXPECT_THAT(WallsAround(*box), testing::IsEmpty());
        EXPECT_EQ(after.z > 0, inside.z > 0) << "it stays on its side of the front wall";
        box->Object().Destroy();
        program.Step();
    }
}

TEST_F(Bodies, ABoxThrownPointBlankAtACupboardOrAWallComesToRestOutsideIt) {
    const struct {
        const char* what;
        Vec3 from, aim;
    } throws[] = {
        {"at the crate stand", {-2.6f, 0, 3}, {0, 0, 1}},
        {"down into the crates", {-2.6f, 0, 3}, {0, -0.6f, 0.8f}},
        {"at a shelf", {0, 0, 6.6f}, {0, 0, 1}},
        {"down at a shelf", {0, 0, 6.6f}, {0, -0.6f, 0.8f}},
        {"at the front wall", {3.5f, 0, 0.6f}, {0, 0, -1}},
        {"down at the front wall", {3.5f, 0, 0.6f}, {0, -0.6f, -0.8f}},
    };
    for (const auto& toss : throws) {
        SCOPED_TRACE(toss.what);
        const Ref<CardboxGeneral> box = HoldBox(Product(Cereal));
        // The walk is made with a level view even for the throws that go down; the view is lowered
        // only once the player is there.
        Place(toss.from, toss.aim.WithY(0));
        // Up against it, as near as the body lets one come with a box in hand.
        program.SetKey("w", true);
        program.StepSeconds(0.6);
        program.SetKey("w", false);
        program.AimAt(engine::Camera::Main()->Object().Position() + toss.aim.Normalized() * 3);
        Press(ActionType::THROW);
        program.StepSeconds(3);
        // What counts is where the box ends up after three seconds, not whether it touched
        // anything on the way.
        EXPECT_THAT(WallsAround(*box), testing::IsEmpty());
        box->Object().Destroy();
        program.Step();
    }
}

TEST_F(Bodies, ABoxThatComesDownBetweenAPlayerStandingStillAndAWallIsNotPressedIntoTheWall) {
    // Closer to the front wall than a box is deep, so that the box lies in the body's way and against the wall at once.
    for (const float fromTheWall : {0.55f, 0.6f, 0.65f}) {
        SCOPED_TRACE(fromTheWall);
        Place({3.5f, 0, fromTheWall}, {0, 0, -1});
        // The box appears 30 cm above the floor and 25 cm from the wall, and falls from there.
        const Ref<CardboxGeneral> box =
            World().SpawnCardbox({ProductType::StoreProduct, Bread, 2, {3.5f, 0.3f, 0.25f}, {}, false});
        // No key is held, so any push into the wall could only come from the body standing there.
        program.StepSeconds(2);
        EXPECT_THAT(WallsAround(*box), testing::IsEmpty());
        EXPECT_GT(box->Object().Position().y, -0.01f) << "nor into the floor";
        box->Object().Destroy();
        program.Step();
    }
}

TEST_F(Bodies, APasserByStepsRoundThePlayerOnTheStreetAndWalksOn) {
    // The passers-by stroll along z = -4.7 from x = -30 to 30.
    const struct {
        const char* what;
        Vec3 player;
    } stands[] = {{"on its line", {-24, 0, -4.7f}}, {"a little to one side", {-24, 0, -4.4f}}};
    ClientSpawner& street = *engine::Scene::Find("CitizenSpawner")->Get<ClientSpawner>();
    for (const auto& stand : stands) {
        SCOPED_TRACE(stand.what);
        Player().SetPosition(stand.player);
        program.Step();
        // The reference turns false when the passer-by is gone at the end of its way, which also
        // ends the loop; 45 seconds is the limit.
        const Ref<SceneObject> walker = street.SpawnNextCitizen();
        float closest = 100;
        int near = 0;
        for (int frame = 0; walker && frame < 60 * 45; ++frame) {
            const float apart = (walker->Position() - Player().Position()).WithY(0).Length();
            closest = std::min(closest, apart);
            // Counts the frames spent within 1.5 metres. Fewer than 240, which is four seconds,
            // means that the walker did not stop in front of the player.
            near += apart < 1.5f;
            program.Step();
        }
        EXPECT_GT(closest, 0.5f);
        EXPECT_LT(near, 60 * 4) << "it goes round rather than waits";
        EXPECT_FALSE(walker) << "it reaches the end of the street";
    }
}

TEST_F(Bodies, ALookDragTurnsTheViewByHowFarTheFingerWentWhateverTheFrameRate) {
    const auto yaw = [] { return Player().Rotation().ToEuler().y; };
    // Puts the time scale back to 1 before returning, so that the next measurement starts from a
    // normal clock.
    const auto dragTurn = [&](float timeScale, float pixels) {
        base::Clock::SetTimeScale(timeScale);
        const float before = yaw();
        program.Drag({800, 360}, {800 + pixels, 360}, 0.3);
        program.Step(5);
        base::Clock::SetTimeScale(1);
        // Takes the shorter way round the circle: from 350 to 10 is 20 degrees and not -340. One
        // drag must therefore turn by less than 180.
        return base::DeltaAngle(before, yaw());
    };
    PlayerInputSystem::Instance()->ChangeControllerType(true);
    program.Step();
    // The game's clock at other speeds stands for frames of other lengths.
    const float turn = dragTurn(1, 200);
    // Makes sure that there is a turn at all, as the comparisons below would also hold between
    // zeros.
    EXPECT_GT(turn, 20);
    // The turn must depend on the pixels alone: at half or double speed the same drag gives the
    // same angle within half a degree.
    EXPECT_NEAR(dragTurn(0.5f, 200), turn, 0.5f);
    EXPECT_NEAR(dragTurn(2, 200), turn, 0.5f);
    EXPECT_NEAR(dragTurn(1, -400), -2 * turn, 2) << "twice as far the other way";
    EXPECT_EQ(dragTurn(0, 200), 0) << "a paused game";

    // A thumb turns right round in a few strokes, lifting at the edge of its room.
    program.UseTouchControls(true);
    const Vec3 eye = engine::Camera::Main()->Object().Position();
    // The target is behind the player and half a metre to the right, so that there is one shorter
    // way to turn.
    const Vec3 behind = eye - engine::Camera::Main()->Object().Forward().WithY(0) * 5;
    const double start = program.Clock().Elapsed();
    program.AimAt(behind + engine::Camera::Main()->Object().Right() * 0.5f);
    // Measured on the program's own clock, so the speed of the machine that runs the test does not
    // matter.
    EXPECT_LT(program.Clock().Elapsed() - start, 1.0);
}

TEST_F(Bodies, ALookDragTurnsByItsWholeLengthHoweverShortOrQuickItIs) {
    const auto yaw = [] { return Player().Rotation().ToEuler().y; };
    PlayerInputSystem::Instance()->ChangeControllerType(true);
    program.Step();
    const struct {
        const char* what;
        int finger;
        Vec2 from;
    } drags[] = {
        {"a finger on the look area", 0, {800, 400}},
        {"the mouse beside the stick", engine::Input::MouseFinger, {400, 400}},
    };
    for (const auto& drag : drags) {
        SCOPED_TRACE(drag.what);
        // Each drag starts from the same place and view. The number of steps sets how quick it is:
        // 20 pixels in 10 steps move by 2 at a time, in 1 step all at once.
        const auto turn = [&](float pixels, int steps) {
            Place({0, 0, 3}, {0, 0, 1});
            const float before = yaw();
            program.Press(drag.from, drag.finger);
            for (int step = 1; step <= steps; ++step)
                program.Move(drag.from + Vec2(pixels * float(step) / float(steps), 0), drag.finger);
            program.Release(drag.finger);
            program.Step(5);
            return base::DeltaAngle(before, yaw());
        };
        // A long drag sets the measure. If, say, 10 pixels were lost at the start, it would lose a
        // sixtieth of its turn, while one of 20 pixels would lose half and fail below.
        const float perPixel = turn(600, 60) / 600;
        EXPECT_GT(perPixel, 0.1f);
        // The first pixels of a drag tell it from a tap, and they turn the view as well.
        const struct {
            float pixels;
            int steps;
        } shorter[] = {{20, 10}, {20, 1}, {-40, 20}};
        for (const auto& each : shorter)
            EXPECT_NEAR(turn(each.pixels, each.steps), perPixel * each.pixels, 0.1f) << each.pixels;

        // A flick that lands, moves and lifts between two frames.
        Place({0, 0, 3}, {0, 0, 1});
        const float before = yaw();
        engine::Input::ReportTouch(drag.finger, engine::TouchPhase::Began, drag.from);
        engine::Input::ReportTouch(drag.finger, engine::TouchPhase::Moved, drag.from + Vec2(30, 0));
        engine::Input::ReportTouch(drag.finger, engine::TouchPhase::Ended, drag.from + Vec2(30, 0));
        program.Step(5);
        EXPECT_NEAR(base::DeltaAngle(before, yaw()), perPixel * 30, 0.1f) << "a flick";
    }
}

TEST_F(Bodies, TheMouseDragsToLookRoundUnlessItTakesHoldOfTheStickWhileAFingerWalksFromAnywhereOnItsSide) {
    const auto yaw = [] { return Player().Rotation().ToEuler().y; };
    for (const bool alternative : {false, true}) {
        PlayerInputSystem::Instance()->ChangeControllerType(alternative);
        program.Step();
        // Both layouts have a stick of the same name, so the path picks the one that belongs to
        // the layout chosen above.
        const Ref<engine::Widget> stick =
            program.FindAll(alternative ? "stickAndDrag/moveStick" : "twoSticks/moveStick")
                .at(0)
                ->Get<engine::Widget>();
        const struct {
            const char* what;
            int finger;
            Vec2 from;
            bool walks;
        } drags[] = {
            {"the mouse on the stick's side", engine::Input::MouseFinger, {400, 400}, false},
            {"the mouse on the stick", engine::Input::MouseFinger, stick->ScreenRect().Center(), true},
            {"a finger on the stick's side", 0, {400, 400}, true},
        };
        for (const auto& drag : drags) {
            SCOPED_TRACE(std::string(drag.what) + (alternative ? ", stick and drag" : ", two sticks"));
            Place({0, 0, 3}, {0, 0, 1});
            const Vec3 start = Player().Position();
            const float before = yaw();
            program.Press(drag.from, drag.finger);
            // Twenty moves of 10 pixels to the right: on the stick this is a step sideways, and on
            // the look area a turn.
            for (int step = 1; step <= 20; ++step)
                program.Move(drag.from + Vec2(10.0f * float(step), 0), drag.finger);
            program.Release(drag.finger);
            program.Step(5);
            const float walked = Distance(Player().Position(), start),
                        turned = std::abs(base::DeltaAngle(before, yaw()));
            // Each drag has to do exactly one of the two, so the distance and the angle are both
            // checked every time.
            EXPECT_EQ(walked > 0.1f, drag.walks) << walked << " m";
            EXPECT_EQ(turned > 5, !drag.walks) << turned << " degrees";
        }
    }
}

TEST_F(Bodies, OutOfTheTillTheViewIsOpenWhicheverWayThePlayerFirstTurns) {
    const Ref<Checkout> till = engine::Scene::FindAll<Checkout>().at(0);
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{1600, 720}, std::pair{1024, 768}}) {
        program.SetScreenSize(width, height);
        Place(till->PlayerPosition()->Position() + Vec3{-1.5f, 0, 0}, {0, 0, 1});
        till->OnInteractionAction(Hands());
        program.StepSeconds(2);
        till->Leave();
        program.StepSeconds(2);
        // The turns are counted from the view in which the register leaves the player, so each
        // starts from there and not from the turn before.
        const Quat left = Player().Rotation();
        for (const float turn : {0.0f, -45.0f, 45.0f, -90.0f, 90.0f}) {
            Player().SetRotation(left * Quat::Euler(0, turn, 0));
            program.Step(2);
            // The share of the view that a wall, a window or a fixture within a metre of the eyes fills.
            const engine::Camera& eye = *engine::Camera::Main();
            int near = 0, rays = 0;
            // Nine by nine rays reach one metre through a grid that includes the edges of the
            // screen.
            for (int across = 0; across <= 8; ++across) {
                for (int up = 0; up <= 8; ++up) {
                    const auto hit = engine::Physics::Raycast(
                        eye.ScreenPointToRay({float(width) * float(across) / 8, float(height) * float(up) / 8}), 1,
                        engine::Physics::CollidingWith(layers::Player), engine::Triggers::Ignore);
                    // The floor and the player's own parts do not block the view, so they are not
                    // counted.
                    near += hit && hit->collider->Object().Layer() != layers::Floor &&
                            !hit->collider->Object().IsWithin(Player());
                    ++rays;
                }
            }
            // Of the 81 rays at most 8 may hit something near, since 9 would already be more than
            // a tenth.
            EXPECT_LT(float(near) / float(rays), 0.1f) << width << "x" << height << ", turned " << turn;
        }
    }
}

TEST_F(Bodies, AViewThatWouldGlideThroughAWallCutsAndEndsWhereItWould) {
    // Frames drawn with the eye in a wall, a door post or a cupboard.
    const auto framesInWalls = [&](int frames) {
        int inWalls = 0;
        for (int frame = 0; frame < frames; ++frame) {
            program.Step();
            inWalls += !FixedAround(NearFrustum()).empty();
        }
        return inWalls;
    };
    const Ref<Checkout> till = engine::Scene::FindAll<Checkout>().at(0);
    const Vec3 seat = till->PlayerPosition()->Position();
    const struct {
        const char* what;
        Vec3 from;
    } takings[] = {{"from inside", seat + Vec3{-1.5f, 0, 0}}, {"from the street", {seat.x, 0, -0.5f}}};
    // From inside, the way to the seat is open; from the street, the front wall lies between, so a
    // smooth glide would pass through it.
    for (const auto& taking : takings) {
        SCOPED_TRACE(taking.what);
        Place(taking.from, {0, 0, 1});
        till->OnInteractionAction(Hands());
        EXPECT_EQ(framesInWalls(90), 0);
        // Staying out of walls is not enough: the player must also have arrived at the seat,
        // within 5 cm.
        EXPECT_LT(Distance(Player().Position().WithY(0), seat.WithY(0)), 0.05f);
        till->Leave();
        EXPECT_EQ(framesInWalls(90), 0);
        // Out of the register the player faces the store, and the first step goes somewhere.
        const Vec3 left = Player().Position();
        program.HoldKey("w", 0.5);
        // Half a second of walking has to cover more than 1.2 metres, which it could not do
        // against the counter or a wall.
        EXPECT_GT(Distance(Player().Position(), left), 1.2f);
    }

    // The camera that looks at a job seeker, with one out on the street behind the east wall.
    const Ref<engine::VirtualCamera> talk = engine::Scene::Find("WorkerNegotiationsCam")->Get<engine::VirtualCamera>();
    const Ref<SceneObject> seeker = SceneObject::Create("Seeker");
    // Stands 5 metres east of the player and faces west towards them, with the wall in between.
    seeker->SetPose({10, 0, 3}, Quat::Euler(0, -90, 0));
    Place({5, 0, 3}, {1, 0, 0});
    // Following and looking at the seeker makes this camera's view lie on the far side of the
    // wall, so that it cannot be reached by gliding.
    talk->follow = talk->lookAt = seeker;
    talk->Object().SetActive(true);
    EXPECT_EQ(framesInWalls(60), 0);
    // The view must have arrived within a centimetre, which rules out a camera that avoids the
    // wall by staying where it was.
    EXPECT_LT(Distance(engine::Camera::Main()->Object().Position(), talk->ViewPosition()), 0.01f);
    talk->Object().SetActive(false);
    // The way back is held to the same rule and has to end at the player's eyes.
    EXPECT_EQ(framesInWalls(60), 0);
    EXPECT_LT(Distance(engine::Camera::Main()->Object().Position(), engine::Scene::Find("Eyes")->Position()), 0.01f);
}

} // namespace
} // namespace game
