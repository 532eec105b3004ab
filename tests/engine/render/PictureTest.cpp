/*
 * Builds small scenes, draws them offscreen and judges the result by the colours of pixels and by
 * draw statistics. The fixture gives each test a running program, a camera looking along +z and an
 * offscreen renderer. A test places objects, changes them and then asks for a pixel or a count of
 * pixels, and each such question draws a new picture, so a change shows in the next question. The
 * statistics belong to the latest picture, which makes the order of questions matter. Destroying
 * or removing takes effect in a step of the program, so tests step before they look again.
 */
#include "engine/render/Camera.h"
#include "engine/render/Lights.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Offscreen.h"
#include "engine/render/Outline.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Application.h"
#include "engine/scene/Resources.h"
#include "tests/engine/render/TestModels.h"
#include "tests/support/Program.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// The limits leave room for shading: {0.5, 0.1, 0.1} still counts as red, while white and grey
// fail because their green and blue are too high.
bool IsRed(Color color) {
    return color.r > 0.4f && color.g < 0.25f && color.b < 0.25f;
}

// Swaps red and green and asks the same question, so {0.1, 0.6, 0.1} is tested as {0.6, 0.1, 0.1}.
// A colour can't pass both tests, since each wants the other's channel below 0.25.
bool IsGreen(Color color) {
    return IsRed({color.g, color.r, color.b});
}

/// A camera 6 metres before the origin, and real pictures of what it sees.
class Picture : public testing::Test {
protected:
    static constexpr int Width = 320;
    static constexpr int Height = 180;

    // The screen must be as large as the captured pictures, because Seen uses the camera's screen
    // positions as pixel indices in them.
    Picture() {
        Application::SetScreenSize(Width, Height);
        camera->Object().SetPosition({0, 0, -6});
    }

    template <class T>
    static Ref<T> Put(Vec3 position) {
        const Ref<SceneObject> object = SceneObject::Create("Thing");
        object->SetPosition(position);
        return object->Add<T>();
    }

    // Unit boxes share the one cube mesh, which lets the test of shared draws put many of them in
    // one call. Another size gets a mesh of its own with that size built in, and the object's
    // scale stays untouched.
    Ref<MeshRenderer> Box(Vec3 position, Color tint, Vec3 size = Vec3::One) {
        const Ref<MeshRenderer> box = Put<MeshRenderer>(position);
        box->SetMesh(size == Vec3::One ? cube : std::make_shared<Mesh>(test::BoxMesh(size)));
        box->SetTint(tint);
        return box;
    }

    // Looks straight down from 12 metres. The slab is 1 metre thick and centred at -0.5, so its
    // upper face lies at y = 0 and tests can name points on the ground with a height of 0.
    void LookDownOnGround() {
        camera->Object().SetPose({0, 12, 0}, Quat::Euler(90, 0, 0));
        Box({0, -0.5f, 0}, Color::Hex(0xb0b0b0), {40, 1, 40});
    }

    /// Of a new picture.
    Color Seen(Vec3 point) {
        // Screen positions count upwards from the bottom while the picture's rows count down from
        // the top, hence the flip: a screen y of 0 reads row 179. The point must be in view, as
        // the pixel isn't clamped.
        const Vec3 pixel = camera->WorldToScreen(point);
        return offscreen.Capture(Width, Height).At(int(pixel.x), Height - 1 - int(pixel.y));
    }

    // Draws one new picture and looks at all its 57600 pixels. Some tests ignore the result and
    // call this just to have LastStats describe the scene as it is now.
    int Count(bool (*matches)(Color)) {
        const Bitmap picture = offscreen.Capture(Width, Height);
        int count = 0;
        for (int pixel = 0; pixel < Width * Height; ++pixel)
            count += matches(picture.At(pixel % Width, pixel / Width));
        return count;
    }

    // Members are built from the top down and destroyed in reverse. The program has to come first,
    // because the camera's initialiser already creates an object in the scene, and it outlives
    // everything that draws or refers to the scene.
    test::Program program;
    Offscreen offscreen;
    Ref<Camera> camera = Put<Camera>({});
    std::shared_ptr<Mesh> cube = std::make_shared<Mesh>(test::BoxMesh(Vec3::One));
};

TEST_F(Picture, ThingsShowWhereTheCameraSaysAndGlassLetsThemThrough) {
    const Ref<MeshRenderer> box = Box({2, 1, 0}, Color::Red);
    EXPECT_TRUE(IsRed(Seen({2, 1, 0})));
    // The two mirrored points would turn red if the picture were flipped sideways or upside down.
    EXPECT_FALSE(IsRed(Seen({-2, 1, 0})) || IsRed(Seen({2, -1, 0})));

    // Stands between the camera at z = -6 and the box at z = 0, and is large enough to cover the
    // box. Opaque, it hides the red; with an alpha of 0.15 the red comes through.
    const Ref<MeshRenderer> pane = Box({0, 0, -2}, Color::Green, {9, 9, 0.1f});
    EXPECT_TRUE(IsGreen(Seen({2, 1, 0})));
    pane->SetMaterial(0, std::make_shared<Material>(Material{.color{1, 1, 1, 0.15f}, .translucent = true}));
    EXPECT_TRUE(IsRed(Seen({2, 1, 0})));

    box->Object().Destroy();
    // The box is still there until the frame ends, so without this step the count would find it.
    program.Step();
    EXPECT_EQ(Count(IsRed), 0);
}

TEST_F(Picture, AlikeThingsShareADrawAndHiddenOnesAreLeftOut) {
    for (int index = 0; index < 100; ++index) {
        // The first box of each round joins a 10 by 10 grid in front of the camera, the second
        // stands behind it at z = -20. Of 200 boxes only the 100 of the grid may be counted as
        // drawn, and their alternating tints mustn't split them into more draws.
        Box({float(index % 10) - 5, float(index / 10) - 5, 8}, index % 2 ? Color::Red : Color::Green);
        Box({float(index), 0, -20}, Color::Red);
    }
    Count(IsRed);
    EXPECT_GT(Count(IsGreen), 2000);
    EXPECT_EQ(offscreen.LastStats().objects, 100);
    EXPECT_LE(offscreen.LastStats().drawCalls, 3);

    // The still shadows are drawn again in the first picture after a mesh comes or goes.
    const auto drawCalls = [&] {
        Count(IsRed);
        Count(IsRed);
        return offscreen.LastStats().drawCalls;
    };
    // The grid's front faces are at 7.5, so the sign hangs 0.1 in front of them. The wall then
    // covers both, leaving itself as the one object drawn.
    const Ref<SpriteRenderer> sign = Put<SpriteRenderer>({0, 0, 7.4f});
    sign->texture = std::make_shared<Texture>(Bitmap::Filled(2, 2, Color::Green));
    const Ref<MeshRenderer> wall = Box({0, 0, -2}, Color::White, {9, 9, 0.1f});
    const int hidden = drawCalls();
    EXPECT_EQ(offscreen.LastStats().objects, 1);
    sign->SetEnabled(false);
    EXPECT_EQ(drawCalls(), hidden) << "a picture behind the wall is drawn";
    sign->SetEnabled(true);
    wall->SetEnabled(false);
    // Shows that the wall alone kept the sign from being drawn. The box behind this point is
    // number 55, which is odd and therefore red, so the green can only come from the sign.
    EXPECT_TRUE(IsGreen(Seen({0, 0, 7.4f})));
}

TEST_F(Picture, APicturePrintedOnAMeshShowsOnlyWithIt) {
    const Ref<MeshRenderer> box = Box({0, 0, 0}, Color::White);
    // The box's front face is at z = -0.5, so the picture floats 0.01 before it. SetParent keeps
    // the world position, which is why the picture can be placed first and attached afterwards.
    const Ref<SpriteRenderer> picture = Put<SpriteRenderer>({0, 0, -0.51f});
    picture->texture = std::make_shared<Texture>(Bitmap::Filled(2, 2, Color::Green));
    picture->size = {0.5f, 0.5f};
    picture->SetPrinted(true);
    picture->Object().SetParent(box->Object());
    const auto shows = [&] { return IsGreen(Seen({0, 0, -0.51f})); };
    EXPECT_TRUE(shows());
    box->SetEnabled(false);
    EXPECT_FALSE(shows());
    box->SetEnabled(true);
    EXPECT_TRUE(shows());

    // On something without a mesh it is a picture of its own.
    picture->Object().SetParent(SceneObject::Create("Stand"));
    box->SetEnabled(false);
    EXPECT_TRUE(shows());
    picture->Object().SetParent(box->Object());
    box->SetEnabled(true);
    // The mesh is enabled again first, so that only its removal can hide the picture. Losing the
    // mesh it was printed on hides the picture, unlike being placed on an object that had none.
    box->Remove();
    program.Step();
    EXPECT_FALSE(shows());
    EXPECT_FALSE(picture->PrintedMesh());
}

TEST_F(Picture, WhatPeepsOutBehindAWallIsStillDrawn) {
    // Ten metres wide and centred at x = -5, the wall ends exactly at x = 0, in line with the
    // camera. Rotating its centre along with its direction keeps that edge at the origin for each
    // yaw.
    const Ref<MeshRenderer> wall = Box({-5, 0, 0}, Color::White, {10, 6, 0.1f});
    const Ref<MeshRenderer> box = Box({}, Color::Red, {0.3f, 0.3f, 0.3f});
    for (const float yaw : {0.0f, 40.0f, -60.0f}) {
        // Turned about its free edge; at -60 degrees it reaches past the camera.
        wall->Object().SetPose(Quat::Euler(0, yaw, 0) * Vec3{-5, 0, 0}, Quat::Euler(0, yaw, 0));
        // The box reaches from -0.07 to 0.23, so a strip of it shows to the right of the wall's
        // edge. Hiding it by its centre or by too large an outline of the wall would lose that
        // strip.
        box->Object().SetPosition({0.08f, 0, 9});
        EXPECT_GT(Count(IsRed), 0) << yaw;
        // Now it spans -1.15 to -0.85, wholly behind the wall, and the single object counted must
        // be the wall.
        box->Object().SetPosition({-1, 0, 9});
        Count(IsRed);
        EXPECT_EQ(offscreen.LastStats().objects, 1) << yaw;
    }
}

TEST_F(Picture, ShadowsFollowTheirCastersAndLeaveNoTrail) {
    LookDownOnGround();
    // The light falls at 45 degrees towards +x, so a box 3 metres up throws its shadow 3 metres
    // aside: a box at {0, 3, z} darkens the ground at {3, 0, z}.
    Put<SunLight>({})->Object().SetRotation(Quat::Euler(45, 90, 0));
    // Measured before any box is there, as the reference for bare, sunlit ground.
    const float sunny = Seen({3, 0, 0}).r;
    const auto isShaded = [&](float z) { return Seen({3, 0, z}).r < sunny - 0.12f; };

    const Ref<MeshRenderer> box = Box({0, 3, 0}, Color::Red);
    EXPECT_TRUE(isShaded(0));
    // Each move is 2 metres, so z - 2 is the spot the shadow has just left, and it must be lit
    // again.
    for (const float z : {2.0f, 4.0f}) {
        box->Object().SetPosition({0, 3, z});
        EXPECT_TRUE(isShaded(z));
        EXPECT_FALSE(isShaded(z - 2));
    }
    box->SetEnabled(false);
    EXPECT_FALSE(isShaded(4));
}

// A box and its lid make one patch on the ground, which the box casts as dark for both as it is told.
TEST_F(Picture, APieceAttachedToAThingLeavesItsPatchOnTheGroundToIt) {
    LookDownOnGround();
    camera->Object().SetPose({0, 5, 0}, Quat::Euler(90, 0, 0));
    // The point is 0.06 outside the box's edge at 0.5, where the ground isn't covered by the box
    // but its contact shadow still falls.
    const float bare = Seen({0.56f, 0, 0}).r;
    const auto rimUnder = [&](Shadow lid, float darkness) {
        ModelMesh body = test::BoxMesh({1, 0.1f, 1});
        body.shadow = Shadow::Contact;
        body.contactDarkness = darkness;
        ModelMesh flat = test::BoxMesh({1, 0.02f, 1});
        flat.shadow = lid;
        // The body fills the heights 0 to 0.1 and the lid 0.1 to 0.12, so they touch. The lid is a
        // child and is destroyed with the body, which leaves bare ground for the next call.
        const Ref<MeshRenderer> box = Put<MeshRenderer>({0, 0.05f, 0});
        box->SetMesh(std::make_shared<Mesh>(std::move(body)));
        const Ref<MeshRenderer> top = Put<MeshRenderer>({0, 0.11f, 0});
        top->SetMesh(std::make_shared<Mesh>(std::move(flat)));
        top->Object().SetParent(box->Object());
        const float rim = Seen({0.56f, 0, 0}).r;
        box->Object().Destroy();
        program.Step();
        return rim;
    };
    // The body's patch without any share from the lid is the measure for the rest: an attached lid
    // must leave it as it is, a lid with a contact shadow of its own darkens it further, and so
    // does a higher darkness on the body.
    const float alone = rimUnder(Shadow::None, 1);
    EXPECT_LT(alone, bare - 0.02f);
    EXPECT_NEAR(rimUnder(Shadow::Attached, 1), alone, 0.004f);
    EXPECT_LT(rimUnder(Shadow::Contact, 1), alone - 0.01f);
    EXPECT_LT(rimUnder(Shadow::Attached, 1.8f), alone - 0.01f);
}

// What stands still is read once and kept: it must still follow every change that is made to it.
TEST_F(Picture, ThingsThatStoodStillFollowTheirChanges) {
    LookDownOnGround();
    Put<SunLight>({})->Object().SetRotation(Quat::Euler(45, 90, 0));
    const float sunny = Seen({3, 0, 0}).r;
    const auto isShaded = [&](float z) { return Seen({3, 0, z}).r < sunny - 0.12f; };

    const Ref<MeshRenderer> box = Box({0, 3, 0}, Color::Red);
    const Ref<SceneObject> carrier = SceneObject::Create("Carrier");
    Box({0, 3, 12}, Color::Red)->Object().SetParent(carrier); // Out of the picture.
    EXPECT_TRUE(isShaded(0));
    box->SetEnabled(false);
    EXPECT_FALSE(isShaded(0));
    Box({0, 3, -3}, Color::Red);
    EXPECT_TRUE(isShaded(-3));

    // Moves only the parent. The box under it goes from z = 12 to z = 3, and both its picture and
    // its shadow must follow although nothing was set on the box itself.
    carrier->SetPosition({0, 0, -9});
    EXPECT_TRUE(IsRed(Seen({0, 3.5f, 3})));
    EXPECT_TRUE(isShaded(3));
}

// Where a still caster leaves or comes to rest, only its patch of the still shadows is drawn again, with everything
// that falls in it; a neighbour's shadow reaches into the patch.
TEST_F(Picture, ACasterThatLeavesOrComesToRestKeepsItsNeighboursShadow) {
    LookDownOnGround();
    Put<SunLight>({})->Object().SetRotation(Quat::Euler(45, 90, 0));
    const float sunny = Seen({3, 0, 0}).r;
    const auto isShaded = [&](float z) { return Seen({3, 0, z}).r < sunny - 0.12f; };

    const Ref<MeshRenderer> box = Box({0, 3, 0}, Color::Red);
    // Its shadow covers z from 0.5 to 1.5 and the box's from -0.5 to 0.5. The point 0.62 is
    // therefore dark because of the neighbour alone, yet close enough to the box's patch to suffer
    // if that were cleared carelessly.
    const Ref<MeshRenderer> neighbour = Box({0, 3, 1}, Color::Red);
    EXPECT_TRUE(isShaded(0));
    EXPECT_TRUE(isShaded(0.62f));

    box->Object().SetPosition({0, 3, -3});
    EXPECT_TRUE(isShaded(-3));
    EXPECT_FALSE(isShaded(0));
    EXPECT_TRUE(isShaded(0.62f));
    EXPECT_TRUE(box->IsMover());

    // Runs one step more than SettleFrames, after which a caster that hasn't moved counts as still
    // again.
    for (int frame = 0; frame <= MeshRenderer::SettleFrames; ++frame)
        program.Step();
    EXPECT_FALSE(box->IsMover());
    EXPECT_TRUE(isShaded(-3)) << "it rejoined the still shadows";
    EXPECT_TRUE(isShaded(0.62f));

    neighbour->Object().SetPosition({0, 3, 6});
    EXPECT_FALSE(isShaded(0.62f));
    EXPECT_TRUE(isShaded(-3));
    box->Object().SetPosition({0, 3, -6});
    EXPECT_TRUE(box->IsMover()) << "it moved again";
    EXPECT_FALSE(isShaded(-3));
    EXPECT_TRUE(isShaded(-6));
}

TEST_F(Picture, AtNightOnlyRoomsAndLampsAreBright) {
    LookDownOnGround();
    Put<SunLight>({})->intensity = 0;
    Put<Atmosphere>({})->exposure = 0.1f;
    Put<IndoorLight>({-6, 1, 0})->size = {5, 4, 5};
    // The origin is more than 7 metres from this lamp, beyond its range of 5, and serves as the
    // dark reference for the points under the lamp and in the room.
    Put<PointLight>({7, 1, 0})->range = 5;
    const float dark = Seen({0, 0, 0}).r;
    EXPECT_LT(dark, 0.2f);
    EXPECT_GT(Seen({-6, 0, 0}).r, 0.55f);
    EXPECT_GT(Seen({7, 0, 0}).r, dark + 0.3f);
}

TEST_F(Picture, AnOutlineSurroundsAFigureWhereItsJointsAre) {
    const Ref<SceneObject> figure = SceneObject::Create("Figure");
    std::make_shared<Model>(test::FigureModel())->BuildOn(*figure);
    figure->Get<MeshRenderer>()->SetTint(Color::Red);
    // Lifts the cube through its joint while the figure itself stays put. The outline is then
    // looked for 0.06 beyond the cube's side at this new height, so one drawn at the unmoved place
    // would fail.
    figure->Find("Arm")->SetLocalPosition({0, 2, 0});
    const Ref<Outline> outline = figure->Add<Outline>(Color::Green, 30);
    EXPECT_TRUE(IsRed(Seen({0, 2, 0})));
    EXPECT_TRUE(IsGreen(Seen({0.56f, 2, -0.5f})));

    outline->SetEnabled(false);
    EXPECT_EQ(Count(IsGreen), 0);
    figure->Find("Arm")->SetActive(false);
    EXPECT_EQ(Count(IsRed), 0);
}

TEST_F(Picture, TexturesStandUprightAndFollowTheirPixels) {
    Bitmap redOverGreen = Bitmap::Filled(8, 8, Color::Green);
    // Overwrites the first four of eight rows, which makes the upper half red. Going through PNG
    // on the next line brings encoding and decoding into the check of what is up and what is down.
    std::ranges::copy(Bitmap::Filled(8, 4, Color::Red).rgba, redOverGreen.rgba.begin());
    const auto texture = std::make_shared<Texture>(Bitmap::Decode(redOverGreen.EncodePng()));
    const Ref<SpriteRenderer> sprite = Put<SpriteRenderer>({-2, 0, 0});
    sprite->texture = texture;
    Box({2, 0, 0.5f}, Color::White)->SetMainTexture(texture);
    for (const float x : {-2.0f, 2.0f})
        EXPECT_TRUE(IsRed(Seen({x, 0.25f, 0})) && IsGreen(Seen({x, -0.25f, 0}))) << x;

    // The new pixels have another size than the old 8 by 8, and both the sprite and the box must
    // show them without being given the texture again.
    texture->SetPixels(Bitmap::Filled(2, 2, Color::Green));
    EXPECT_EQ(Count(IsRed), 0);
    sprite->color.a = 0.3f;
    EXPECT_FALSE(IsGreen(Seen({-2, 0, 0})));
}

TEST_F(Picture, ATextureFromAFileShowsItsCopyInTheLanguage) {
    // The second name has a dot of its own, which mustn't be mistaken for the start of a language:
    // its copy is "Sign.Edge.ar.png".
    for (const std::string name : {"textures/Sign", "textures/Sign.Edge", "textures/Door"}) {
        program.WriteAsset(name + ".png", Bitmap::Filled(2, 2, Color::Red).EncodePng());
        program.WriteAsset(name + ".ar.png", Bitmap::Filled(2, 2, Color::Green).EncodePng());
    }
    const Ref<SpriteRenderer> sign = Put<SpriteRenderer>({-2, 0, 0}), edge = Put<SpriteRenderer>({2, 0, 0});
    sign->texture = Resources::Load<Texture>("textures/Sign");
    edge->texture = Resources::Load<Texture>("textures/Sign.Edge");
    // No "fr" copy is written, so that language shows the plain file. "ar" comes back at the end
    // to show that loaded textures can switch again, and it must stay last because the check of
    // the door relies on it.
    const struct {
        std::string language;
        bool (*shows)(Color);
    } cases[] = {{"ar", IsGreen}, {"fr", IsRed}, {"", IsRed}, {"ar", IsGreen}};
    for (const auto& c : cases) {
        Resources::SetLanguage(c.language);
        EXPECT_TRUE(c.shows(Seen({-2, 0, 0})) && c.shows(Seen({2, 0, 0}))) << c.language;
    }

    // One first read while a language is selected starts in it.
    sign->texture = Resources::Load<Texture>("textures/Door");
    EXPECT_TRUE(IsGreen(Seen({-2, 0, 0})));
}

TEST_F(Picture, TextKeepsToItsBoxAndSurvivesAFullAtlas) {
    const Ref<WorldText> label = Put<WorldText>({});
    label->color = Color::Green;
    label->height = 2;
    label->resolution = 200;
    // Forty texts at a high resolution ask for many large glyphs. The digits are red by their tag
    // while the dollar sign keeps the label's green, so its count afterwards shows that a glyph
    // used from the start is still drawn.
    for (int price = 0; price < 40; ++price) {
        label->SetText(fmt::format("$<color=red>{}.00", price));
        ASSERT_GT(Count(IsRed), 300) << price;
    }
    EXPECT_GT(Count(IsGreen), 100);

    const int unbounded = Count(IsRed);
    label->box = {3, 0};
    EXPECT_LT(Count(IsRed), unbounded / 2);
    label->Object().SetRotation(Quat::Euler(0, 180, 0));
    EXPECT_EQ(Count(IsRed), 0) << "text has no back";
}

TEST_F(Picture, AnAmountMarkedToReadFromTheLeftIsAsLargeAsWithoutTheMark) {
    const Ref<WorldText> label = Put<WorldText>({});
    label->color = Color::Red;
    label->height = 1.5f;
    label->resolution = 200;
    label->box = {8, 2.2f};
    label->SetText("$17.98");
    const int plain = Count(IsRed);
    ASSERT_GT(plain, 300);
    // The mark is invisible and must take no room when the text is fitted to its box. A difference
    // of a twentieth is allowed, at least 15 pixels given the check above.
    label->SetText("\u200e$17.98");
    EXPECT_NEAR(Count(IsRed), plain, plain / 20);
}

TEST_F(Picture, EveryFigureKeepsTheSameDistanceFromTheNext) {
    const Ref<WorldText> label = Put<WorldText>({});
    label->color = Color::Red;
    label->height = 3;
    label->resolution = 200;
    // The widest run of empty columns between the two figures' ink.
    const auto gap = [&](const char* text) {
        label->SetText(text);
        const Bitmap picture = offscreen.Capture(Width, Height);
        std::vector<bool> inked(Width);
        for (int pixel = 0; pixel < Width * Height; ++pixel)
            inked[pixel % Width] = inked[pixel % Width] || IsRed(picture.At(pixel % Width, pixel / Width));
        // Limits the search to the columns between the outermost ink, so the margins don't count
        // as a gap. With columns 0 1 1 0 0 1 0, first is 1, last is 5 and the widest run is 2.
        // Without ink the loop doesn't run and the gap is 0, which the check on "00" refuses.
        const int first = int(std::ranges::find(inked, true) - inked.begin());
        const int last = Width - 1 - int(std::find(inked.rbegin(), inked.rend(), true) - inked.rbegin());
        int widest = 0;
        for (int x = first, run = 0; x <= last; ++x)
            widest = std::max(widest, run = inked[x] ? 0 : run + 1);
        return widest;
    };
    const int usual = gap("00");
    ASSERT_GT(usual, 0);
    for (const char* pair : {"44", "11", "77", "99"})
        EXPECT_LE(gap(pair), usual + 2) << pair;
}

TEST_F(Picture, LabelsThatOutgrowTheFirstAtlasAllShowAtOnce) {
    // Twelve large labels, more than the atlas holds until it has grown twice.
    std::vector<Vec3> places;
    for (int index = 0; index < 12; ++index) {
        places.push_back({float(index % 4) * 3 - 4.5f, float(index / 4) * 2.2f - 2.2f, 0});
        const Ref<WorldText> label = Put<WorldText>(places.back());
        label->color = Color::Red;
        label->height = 0.6f;
        label->resolution = 200;
        label->SetText(fmt::format("{}{}", index % 10, index / 10));
    }
    // One picture is taken after all labels exist, so their glyphs must be in the atlas together;
    // a picture for each label would not ask for that.
    const Bitmap picture = offscreen.Capture(Width, Height);
    for (const Vec3 place : places) {
        const Vec3 center = camera->WorldToScreen(place);
        int red = 0;
        for (int y = -10; y <= 10; ++y) {
            for (int x = -15; x <= 15; ++x)
                red += IsRed(picture.At(int(center.x) + x, Height - 1 - int(center.y) + y));
        }
        EXPECT_GT(red, 20) << place.x << " " << place.y;
    }
}

TEST_F(Picture, EveryDrawingContextGetsATexturesPixels) {
    program.WriteAsset("pictures/Red.png", Bitmap::Filled(4, 2, Color::Red).EncodePng());
    const struct {
        const char* name;
        std::shared_ptr<Texture> texture;
    } cases[] = {
        {"shipped", Resources::Load<Texture>("pictures/Red")},
        {"made at run time", std::make_shared<Texture>(Bitmap::Filled(4, 2, Color::Red))},
    };
    const Ref<SpriteRenderer> sprite = Put<SpriteRenderer>({});
    sprite->glows = true;
    for (const auto& [name, texture] : cases) {
        // The fixture's renderer draws the texture first, then a temporary one draws it too. The
        // second must get the pixels even though the first already has them.
        sprite->texture = texture;
        EXPECT_TRUE(IsRed(Seen({})));
        // As a screenshot is taken, with a context of its own.
        EXPECT_TRUE(IsRed(Offscreen().Capture(Width, Height).At(Width / 2, Height / 2))) << name;
        EXPECT_EQ(texture->Width(), 4) << name;
        EXPECT_EQ(texture->Height(), 2) << name;

        // Pixels set later are kept, for they are not in any file.
        texture->SetPixels(Bitmap::Filled(4, 2, Color::Green));
        EXPECT_TRUE(IsGreen(Seen({}))) << name;
        EXPECT_TRUE(IsGreen(Offscreen().Capture(Width, Height).At(Width / 2, Height / 2))) << name;
    }
}

TEST_F(Picture, SnowStaysOutOfRooms) {
    const Ref<ParticleSystem> snow = Put<ParticleSystem>({});
    snow->color = {{0, Color::Red}};
    snow->size = {1, 1};
    // The snow has to be there at once, since no step runs before the picture. The count before
    // the room is added shows that there was snow to keep out.
    snow->prewarm = snow->outdoorsOnly = true;
    snow->Play();
    EXPECT_GT(Count(IsRed), 100);
    Put<IndoorLight>({});
    EXPECT_EQ(Count(IsRed), 0);
}

TEST_F(Picture, APortraitFillsItsFrameOnAClearBackground) {
    for (const Vec3 size : {Vec3{0.02f, 0.1f, 0.02f}, Vec3{6, 1, 1}}) {
        // One box is tiny and upright, the other 60 times as long and lying, so the framing must
        // follow both the size and the shape of the model.
        const Bitmap portrait = offscreen.Portrait({{{.mesh = 0}}, {test::BoxMesh(size)}}, {100, 100});
        Bounds covered;
        for (int pixel = 0; pixel < 100 * 100; ++pixel) {
            if (portrait.At(pixel % 100, pixel / 100).a > 0.5f)
                covered.Include(Vec3{float(pixel % 100), float(pixel / 100), 0});
        }
        // The longer side should take about 86 of the 100 pixels. Pixel positions run from 0 to
        // 99, which puts the middle of the picture at 49.5.
        EXPECT_NEAR(std::max(covered.Size().x, covered.Size().y), 86, 3);
        EXPECT_LT(Distance(covered.Center(), {49.5f, 49.5f, 0}), 3);
    }
}

} // namespace
} // namespace engine
