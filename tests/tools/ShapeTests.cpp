/*
 * Bakes small art scripts and checks the model that comes out. Build takes a script through
 * parsing, sculpting, writing and reading back, so the tests look at what a reader of the finished
 * file gets. Volume reduces a mesh to one number that is right only when its triangles are. The
 * tests share no state: each writes its own script and looks at solids, anchors, shading, shadows,
 * clips or error messages.
 */
#include "tools/bake/baking/shapes/Sculptor.h"

#include <gmock/gmock.h>

namespace bake {
namespace {

using base::Vec3;
using testing::HasSubstr;
using testing::ThrowsMessage;

engine::ModelFile Build(const std::string& source) {
    // The colour line comes first, so every script can use white, and it pushes the caller's text
    // down by one line. Only the first model statement is sculpted.
    const Script script(ParseStatements("let white=#ffffff\n" + source, "test.art"));
    return engine::ModelFile::Read(Sculpt(script.Open(*script.All("model").at(0)), {}).Write());
}

/// Only a closed surface whose triangles all face outwards gives its true volume.
float Volume(const engine::Geometry& geometry) {
    float volume = 0;
    const std::vector<std::uint32_t>& indices = geometry.slots.at(0);
    // The shift moves the origin off the shapes' planes of symmetry. A closed surface has the same
    // volume from any origin, while a gap would add an error that depends on the shift.
    const auto corner = [&](size_t i) { return geometry.vertices[indices[i]].position + Vec3{3, 2, 1}; };
    for (size_t i = 0; i < indices.size(); i += 3)
        volume += Dot(corner(i), Cross(corner(i + 1), corner(i + 2))) / 6;
    return volume;
}

TEST(Shapes, SolidsAreClosedAndFaceOutwards) {
    // The volumes follow from geometry. A four-sided cylinder of radius 1 has a square base of
    // area 2, so a height of 2 gives 4. The four-sided tube has the same section over a length of
    // 3, which gives 6. The negative scale turns the winding over unless the sculptor makes up for
    // it, and the mirrored box must count twice.
    const std::pair<const char*, float> cases[] = {
        {"box 0 white 1,2,3 cell=.4", 6},
        {"box 0 white 1 bevel=.1", 0.9453f},
        {"box 0 white 1 taper=0,1 scale=-1,1,1", 0.5f},
        {"cylinder 0 white 1,2 sides=4 turn=40,10,0", 4},
        {"ball 0 white 1,2,1 sides=80", 8.36f},
        {"prism 0 white 0,0 0,2 1,2 1,1 2,1 2,0 depth=1", 3},
        {"tube 0 white 1 0,0,0 0,0,3 sides=4", 6},
        {"mirror\n        box 2,0,0 white 1", 2},
    };
    for (const auto& [line, volume] : cases)
        EXPECT_NEAR(Volume(Build(std::string("model M\n    ") + line).meshes.at(0).detailed), volume, 0.01f) << line;
}

TEST(Shapes, PartsPlaceNumberedAnchors) {
    // The row is given gap=2*2, so inside the part half is 2 and the spots lie at x = -2 and x =
    // 2. The quarter turn takes x = 2 to z = -2, and the row's own place lifts it to 0,1,-2.
    // Hidden takes the loop's index, 0 and then 1, so only the second spot is inactive.
    const engine::ModelFile model = Build(R"(
part row gap=1
    let half=gap/2 first=-half
    repeat i 2
        node Spot{i+1} first+i*gap,0,0 hidden=i
model M
    let gap=2
    row 0,1,0 gap=gap*2 turn=0,90,0
)");
    ASSERT_EQ(model.nodes.size(), 3);
    EXPECT_EQ(model.nodes[2].name, "Spot2");
    EXPECT_LT(Distance(model.nodes[2].position, {0, 1, -2}), 1e-5f);
    EXPECT_LT(Distance(model.nodes[2].rotation * Vec3::Forward, Vec3::Right), 1e-5f);
    EXPECT_TRUE(model.nodes[1].active);
    EXPECT_FALSE(model.nodes[2].active);
}

TEST(Shapes, ShadeGathersUnderAnOverhang) {
    const engine::ModelFile model = Build(R"(
model M shade=.5
    quad 0,1,0 white 4,1 turn=-90,0,0 cell=1
    box 2,1.1,0 white 2,.1,4
)");
    // A quad of 4 by 1 in cells of 1 has 5 by 2 corners, the first ten vertices. The box covers x
    // from 1 to 3, so x = 2 must be darkened and x = 0 or less must stay fully lit. The corners at
    // x = 1 lie right under the box's edge and are left unchecked.
    for (const engine::Vertex& vertex : std::span(model.meshes[0].detailed.vertices).first(10)) {
        if (vertex.position.x > 1.5f) {
            EXPECT_LT(vertex.color[0], 170);
        } else if (vertex.position.x < 0.4f) {
            EXPECT_EQ(vertex.color[0], 255);
        }
    }
}

TEST(Shapes, ANodeTakesItsShadowAndTheDarknessOfItsPatchFromWhatItIsUnder) {
    const engine::ModelFile model = Build(R"(
model M shadow=contact darkness=1.8
    box 0 white 1
    node Lid 0,1,0 shadow=attached
        box 0 white 1,.01,1
    node Label 0,1,0 shadow=none darkness=1
        box 0 white .1
)");
    ASSERT_EQ(model.meshes.size(), 3);
    EXPECT_EQ(model.meshes[0].shadow, engine::Shadow::Contact);
    EXPECT_EQ(model.meshes[0].contactDarkness, 1.8f);
    EXPECT_EQ(model.meshes[1].shadow, engine::Shadow::Attached);
    // Lid names only a shadow, so its darkness still comes from the model, while Label replaces
    // both.
    EXPECT_EQ(model.meshes[1].contactDarkness, 1.8f);
    EXPECT_EQ(model.meshes[2].shadow, engine::Shadow::None);
    EXPECT_EQ(model.meshes[2].contactDarkness, 1);
}

TEST(Shapes, EveryClipPosesEveryNodeThatAnyClipMoves) {
    const engine::ModelFile model = Build(R"(
model M
    node Lid 0,1,0
    node Latch
    clip Open .5
        turn Lid 0 90,0,0
    clip Rattle 1 loop=1
        move Latch 0 0,1,0
)");
    const engine::Clip &open = model.clips.at(0), &rattle = model.clips.at(1);
    EXPECT_NEAR(Angle(open.tracks[0].keys.back().rotation, base::Quat::Euler(90, 0, 0)), 0, 0.1f);
    // Open only turns Lid, so its track must keep the resting position 0,1,0 and not fall back to
    // zero.
    EXPECT_EQ(open.tracks[0].keys.back().position, Vec3::Up);
    // Rattle does not touch Lid, yet has a track that holds it still, beside the one for Latch.
    EXPECT_EQ(rattle.tracks[0].keys.back().position, rattle.tracks[0].keys.front().position);
    EXPECT_EQ(rattle.tracks.size(), 2);
}

TEST(Shapes, AMistakeIsReportedWithItsLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"box 0 mauve 1", "'mauve' is not defined"},
        {"box 0 white 1,2", "should be 3 numbers"},
        {"box 0 white 1/0", "division by zero"},
        {"box 0 white 1 bevil=.1", "no option 'bevil'"},
        {"blob 0 white 1", "neither a part nor a solid"},
        {"quad 0 white 1 picture=Nothing", "no atlas has"},
        {"lathe 0 white 1,0", "needs at least 4 arguments"},
    };
    for (const auto& [line, reason] : cases)
        EXPECT_THAT([&] { Build(std::string("model M\n    ") + line); },
                    ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("test.art:3: "), HasSubstr(reason))));
}

} // namespace
} // namespace bake
