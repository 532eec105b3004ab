/*
 * Takes furniture through unpacking, moving, placing, packing and selling, and checks that no
 * route loses or doubles a piece. Opening a box hands its piece to FurnitureManager, which holds
 * it in front of the player until it is placed or packed, and the buttons on offer depend on where
 * the player stands and looks. Many tests then restart or kill the program and compare the
 * restored shop with the one before. Navigation queries tell whether the floor is blocked or open.
 */
#include "engine/navigation/Navigation.h"
#include "engine/render/MeshRenderer.h"
#include "game/store/cardboxes/CardboxFurniture.h"
#include "game/store/furniture/DecorationObject.h"
#include "game/ui/hud/ActionButton.h"
#include "tests/game/stock/StockTest.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using enum ActionType;
using testing::ElementsAre;

class Furnishing : public StockTest {
protected:
    static constexpr Vec3 Middle{0, 0, 2.5f};
    // Seconds a touch must last here to pick a piece up.
    static constexpr double LongPress = 1.7;

    static float Yaw(const Furniture& piece) { return piece.Object().Rotation().ToEuler().y; }
    // A point counts as walkable if the navigation mesh has one within 15 cm of it.
    static bool IsWalkable(Vec3 point) { return engine::Navigation::NearestPoint(point, 0.15f).has_value(); }
};

TEST_F(Furnishing, ANewCupboardIsPlacedWalkedAroundAndSavedWithoutItsBox) {
    const std::size_t starters = Building().GetCupboards().size();
    // Looking about 27 degrees off straight ahead shows that the piece still lines up with the
    // room: its yaw comes out at 180.
    Stand(Middle, {0.5f, 0, 1});
    const Ref<Furniture> fridge = Unpack(Fridge);
    ASSERT_TRUE(fridge);
    // It shows the player its front.
    EXPECT_NEAR(base::DeltaAngle(Yaw(*fridge), 180), 0, 0.01f);
    EXPECT_THAT(Buttons(), ElementsAre(ROTATE_LEFT, ROTATE_RIGHT, PLACE, PACK));

    // Two turns of 90 degrees take the yaw from 180 to 0, which is what the restored cupboard is
    // checked for.
    Press(ROTATE_RIGHT);
    Press(ROTATE_RIGHT);
    Press(PLACE);
    const Vec3 place = fridge->Object().Position();
    EXPECT_FALSE(IsWalkable(place));

    // Killed straight after placing, so the cupboard must have been saved by then and its box
    // struck out.
    program.Kill();
    Restart();
    ASSERT_EQ(Building().GetCupboards().size(), starters + 1);
    const Cupboard& restored = *Building().GetCupboards().back();
    EXPECT_LT(Distance(restored.Object().Position(), place), 0.001f);
    EXPECT_NEAR(base::DeltaAngle(Yaw(restored), 0), 0, 0.01f);
    EXPECT_TRUE(World().GetAllCardboxes().empty());
}

// From the moment it leaves its box the piece wears the placing colours, and after it is put down its own again.
TEST_F(Furnishing, ANewPieceLooksPlaceableFromItsFirstFrame) {
    // Empty while the piece is still jumping out of its box.
    const auto piece = [] { return FurnitureManager::Instance()->SpawnedFurniture(); };
    // One renderer with the material in its first slot is enough. Addresses are compared, so a
    // copy that looks the same does not count.
    const auto wears = [](const Furniture& furniture, const engine::Material& material) {
        const auto renderers = furniture.Object().GetAllInChildren<engine::MeshRenderer>();
        return std::ranges::any_of(renderers,
                                   [&](const auto& renderer) { return &renderer->MaterialOf(0) == &material; });
    };
    // Finds the piece in the air by its parent, the manager's own object.
    const auto flying = [] {
        const auto pieces = engine::Scene::FindAll<Furniture>();
        const auto found = std::ranges::find_if(pieces, [](const Ref<Furniture>& furniture) {
            return furniture->Object().Parent().Get() == &FurnitureManager::Instance()->Object();
        });
        return found == pieces.end() ? Ref<Furniture>() : *found;
    };
    Stand(Middle, Vec3::Forward);
    HoldBox(Piece(NarrowShelf));
    Press(OPEN);
    int frames = 0;
    for (; !piece() && frames < 60; ++frames, program.Step()) {
        if (const Ref<Furniture> jumping = flying()) {
            EXPECT_TRUE(wears(*jumping, *World().PlacingMaterial(true))) << "frame " << frames;
        }
    }
    ASSERT_TRUE(piece());
    // Without this the loop could end before any frame was looked at, and the test would prove
    // nothing.
    EXPECT_GT(frames, 10) << "the jump out of the box was seen";
    EXPECT_TRUE(wears(*piece(), *World().PlacingMaterial(piece()->CanPlace())));

    // Kept before the press, as piece() only answers for the piece still being placed.
    const Ref<Furniture> placed = piece();
    Press(PLACE);
    EXPECT_FALSE(wears(*placed, *World().PlacingMaterial(true)) || wears(*placed, *World().PlacingMaterial(false)));
}

TEST_F(Furnishing, APieceCannotBePutDownOutsideOrAgainstAnything) {
    Stand({0, 0, -4}, Vec3::Forward);
    Unpack(NarrowShelf);
    EXPECT_FALSE(Offers(PLACE));

    Stand(Middle, Vec3::Forward);
    // Gives the held piece time to follow the player to the new spot.
    program.StepSeconds(0.3);
    EXPECT_TRUE(Offers(PLACE));

    Stand({-4.7f, 0, 6}, -Vec3::Right);
    EXPECT_FALSE(Offers(PLACE));
}

TEST_F(Furnishing, ThePalletCannotBeLeftBehindAWall) {
    Stand({0, 0, -4}, Vec3::Forward);
    Touch(engine::Scene::Find("WarehousePallet")->Position() + Vec3::Up * 0.1f, LongPress);
    Stand({9, 0, -3}, Vec3::Forward);
    program.StepSeconds(0.5);
    // PLACE is missing because of the wall between, and PACK because the pallet does not go into a
    // box.
    EXPECT_THAT(Buttons(), ElementsAre(ROTATE_LEFT, ROTATE_RIGHT));

    // From the same spot, looking along the pavement is enough to make it placeable again.
    Stand({9, 0, -3}, -Vec3::Right);
    program.StepSeconds(0.5);
    EXPECT_TRUE(Offers(PLACE));
}

TEST_F(Furnishing, APressOnPlaceDoesNotPackWhenTheButtonsShiftUnderIt) {
    Stand(Middle, Vec3::Forward);
    const Ref<Furniture> piece = Unpack(NarrowShelf);
    ASSERT_EQ(Buttons().at(2), PLACE);
    // The tap goes to the point on the screen where PLACE is, the third button, whatever button is
    // there afterwards.
    program.TapAt(engine::Scene::FindAll<ActionButton>()[2]->Object().Get<engine::Widget>()->ScreenRect().Center());
    // A box on the piece's spot takes PLACE away, and PACK moves up into third position under the
    // finger. PACK still being offered shows that the piece was not packed.
    DropBox(*Product(Bread), 1, piece->Object().Position());
    EXPECT_THAT(Buttons(), ElementsAre(ROTATE_LEFT, ROTATE_RIGHT, PACK));
}

TEST_F(Furnishing, LeavingWhileACupboardIsMovedKeepsItWhereItStood) {
    const Ref<Cupboard> crates = StarterCupboard(StorageType::WoodenBox);
    const Vec3 place = crates->Object().Position();
    Touch(Face(*crates->Shelves()[0]), LongPress);
    // Facing the wall from close by leaves no room to place the crates, so they are still held
    // when the game is left.
    Stand({-4.7f, 0, 6}, -Vec3::Right);
    ASSERT_TRUE(crates->IsGrabbed());

    Restart();
    EXPECT_LT(Distance(StarterCupboard(StorageType::WoodenBox)->Object().Position(), place), 0.001f);
}

TEST_F(Furnishing, PackingOneCupboardAndMovingAnotherLosesNothing) {
    const auto cupboards = Building().GetCupboards();
    ASSERT_GE(cupboards.size(), 2u);
    const Ref<Cupboard> stocked = StarterCupboard(StorageType::Shelf);
    const Ref<Cupboard> packed = StarterCupboard(StorageType::WoodenBox);
    stocked->SpawnOnShelv(Product(Bread), 0, 3);
    const Vec3 vacated = packed->Object().Position();

    Touch(Face(*packed->Shelves()[0]), LongPress);
    Press(PACK);
    // Packing must give the floor back to navigation, or customers would walk around nothing.
    EXPECT_TRUE(IsWalkable(vacated));
    EXPECT_THAT(Buttons(), ElementsAre(OPEN, THROW, SELL));
    // Turns away first, so that the thrown box does not land where the other cupboard is to be
    // moved.
    Stand({0, 0, 2}, -Vec3::Right);
    Press(THROW);

    Touch(Face(*stocked->Shelves()[2]), LongPress);
    program.HoldKey("s", 0.4);
    program.StepSeconds(0.3);
    // PACK is not offered, since this cupboard still has bread on its first shelf.
    EXPECT_THAT(Buttons(), ElementsAre(ROTATE_LEFT, ROTATE_RIGHT, PLACE));
    Press(PLACE);

    Restart();
    EXPECT_EQ(Save().LoadShelves().size(), cupboards.size() - 1);
    EXPECT_FALSE(Building().HasCupboardOfType(StorageType::WoodenBox));
    EXPECT_EQ(StarterCupboard(StorageType::Shelf)->Shelves()[0]->Products().size(), 3u);
    ASSERT_EQ(World().GetAllCardboxes().size(), 1u);
    EXPECT_EQ(World().GetAllCardboxes()[0]->GetProductType(), ProductType::Furniture);
}

TEST_F(Furnishing, LeavingWhileANewPieceIsMovedGivesItsBoxBack) {
    program.WalkTo(Middle);
    program.AimAt(Middle + Vec3::Forward * 0.5f);
    Unpack(Fridge);
    Restart();

    ASSERT_EQ(World().GetAllCardboxes().size(), 1u);
    // The box must lie on the floor and not fall through it.
    EXPECT_GT(World().GetAllCardboxes()[0]->Object().Position().y, -0.05f);
    EXPECT_FALSE(Building().HasCupboardOfType(StorageType::Fridge));
}

TEST_F(Furnishing, NoOrderOfQuickPressesGivesMoreThanOnePiece) {
    Stand(Middle, Vec3::Forward);
    const std::size_t starters = engine::Scene::FindAll<Cupboard>().size();
    const Ref<CardboxGeneral> thrown = HoldBox(Piece(Fridge));
    // Both presses come without a step between them, so the throw meets a box that has only begun
    // to open. It must stay shut and give no piece.
    for (const ActionType press : {OPEN, THROW})
        Hands().PerformAction(press);
    program.StepSeconds(1);
    EXPECT_FALSE(thrown->IsOpened());
    EXPECT_EQ(engine::Scene::FindAll<Cupboard>().size(), starters);

    const auto box = HoldBox(Piece(Fridge)).As<CardboxFurniture>();
    // The second OPEN comes before the first has played out, yet only one fridge may appear.
    for (const ActionType press : {OPEN, CLOSE, OPEN})
        Hands().PerformAction(press);
    program.StepSeconds(1);
    EXPECT_EQ(engine::Scene::FindAll<Cupboard>().size(), starters + 1);
    // The box has given up its piece, so selling it as well must be refused.
    EXPECT_FALSE(FurnitureManager::Instance()->SellCurrentGrabbedFurnitureCardbox(box));
}

TEST_F(Furnishing, AnUnopenedBoxSellsForThreeQuarters) {
    const float before = Save().GetDollars();
    HoldBox(Piece(NarrowShelf));
    Press(SELL);
    program.Tap("AcceptOrRejectGenericDialog/accept");

    program.Kill();
    Restart();
    // 45 is three quarters of a price of 60.
    EXPECT_FLOAT_EQ(Save().GetDollars() - before, 45);
    EXPECT_TRUE(World().GetAllCardboxes().empty());
}

TEST_F(Furnishing, DecorationsBoostIncomeUpToTheCapAndKeepTheirRecordsWhenOneIsPacked) {
    float total = 0;
    std::vector<Ref<Furniture>> placed;
    for (const auto& data : FurnitureManager::Instance()->GetCatalogue(true)) {
        // Pieces stand 2.5 m apart in a row along the pavement: the first at x = -14, the seventh
        // at x = 1.
        const auto spot = static_cast<float>(placed.size());
        placed.push_back(data->ProductTemplate().Instantiate<Furniture>({-14 + spot * 2.5f, 0, -5}, {}));
        placed.back()->SetFurnitureData(data);
        placed.back()->SetOnPlace();
        total += placed.back().As<DecorationObject>()->GetDecorationIncomeBoost();
        // The boosts add up until they reach 8 and then stay there, however many pieces follow.
        EXPECT_FLOAT_EQ(World().CalculateIncomeBoostFromDecorations(), std::min(total, 8.0f));
    }
    // Makes sure the catalogue holds enough to go past the cap, or the check above would never
    // have met it.
    ASSERT_GT(total, 8);

    // A piece from the middle of the row, so that a record removed by the wrong index would shift
    // or spoil its neighbours.
    const Ref<Furniture> packed = placed[6];
    Touch(packed->Object().Position() + Vec3::Up * 0.4f, LongPress);
    Press(PACK);
    std::erase(placed, packed);
    std::vector<std::pair<int, Vec3>> expected, restored;
    for (const Ref<Furniture>& piece : placed)
        expected.emplace_back(piece->FurnitureId(), piece->Object().Position());

    Restart();
    for (const Ref<DecorationObject>& piece : Building().GetDecorations())
        restored.emplace_back(piece->FurnitureId(), piece->Object().Position());
    // Order counts too: the remaining pieces must come back with the same ids, in the same
    // sequence and places.
    EXPECT_EQ(restored, expected);
    EXPECT_EQ(World().GetAllCardboxes().size(), 1u);
}

TEST_F(Furnishing, ABoughtSectionMovesTheWallAndOpensTheFloorBehindIt) {
    // Looks for a full path from the pavement to a point at depth z; a path that only gets part of
    // the way does not count.
    const auto reaches = [](float z) {
        return engine::Navigation::FindPath({0, 0, -3}, {4.5f, 0, z}).status == engine::PathStatus::Complete;
    };
    EXPECT_FALSE(reaches(10));
    Save().IncreaseStoreEnlargements();
    Building().UpdateSize(false, true);
    // The wall takes a moment to move, and the floor behind it is reachable only afterwards.
    program.StepSeconds(1.3);
    EXPECT_TRUE(reaches(10));

    Restart();
    EXPECT_TRUE(reaches(10));
    // One section was bought, so the next one must stay shut.
    EXPECT_FALSE(reaches(13));
}

} // namespace
} // namespace game
