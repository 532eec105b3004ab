/*
 * Checks model files from their bytes to the objects made from them. Reading has to give back
 * exactly what was written and to refuse damaged data, and a template can then change parts of the
 * model by name. Errors in loading must name the file.
 */
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"
#include "tests/engine/render/TestModels.h"
#include "tests/support/Program.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

TEST(ModelFile, RefusesEveryCutAndEveryStrayIndex) {
    const std::string bytes = test::FigureModel().Write();
    EXPECT_EQ(ModelFile::Read(bytes).Write(), bytes);
    // Every shorter prefix is tried, from the empty one to the one lacking a single byte.
    for (std::size_t length = 0; length < bytes.size(); ++length)
        EXPECT_THROW(ModelFile::Read(bytes.substr(0, length)), base::FormatError) << length;

    void (*const faults[])(ModelFile&) = {
        [](ModelFile& model) { model.nodes[1].parent = 2; },
        [](ModelFile& model) { model.nodes[1].mesh = 1; },
        [](ModelFile& model) { model.meshes[0].detailed.slots[0][5] = 24; },
        [](ModelFile& model) { model.meshes[0].detailed.vertices[3].joint = 1; },
        [](ModelFile& model) { model.meshes[0].joints = {4}; },
        [](ModelFile& model) { model.meshes[0].materials.clear(); },
        [](ModelFile& model) { model.clips[0].tracks[0].keys.clear(); },
    };
    // Taken by reference, as the failure message finds the number of the case from the address of
    // the entry. Each fault spoils a fresh model, so that one is tested at a time.
    for (const auto& spoil : faults) {
        ModelFile model = test::FigureModel();
        spoil(model);
        EXPECT_THROW(ModelFile::Read(model.Write()), base::FormatError) << &spoil - faults;
    }
}

TEST(Model, BecomesObjectsThatDataCanAmend) {
    test::Program program;
    // Both nodes share one mesh and so its red material; the template gives only the lid another.
    const ModelFile model{{{.mesh = 0}, {.name = "Lid", .parent = 0, .position{0, 1, 0}, .mesh = 0}},
                          {test::BoxMesh({2, 1, 1}, "materials/Card")}};
    program.WriteAsset("models/Crate.model", model.Write());
    program.WriteAsset("materials/Card.json", R"({"color": "#ff0000"})");
    program.WriteAsset("Crate.json", R"({"model": "Crate", "children": [{"find": "Lid",
        "components": [{"type": "MeshRenderer", "materials": [{"color": "#00ff00"}]}]}]})");

    const Ref<SceneObject> crate = Template("Crate").Instantiate();
    EXPECT_EQ(crate->Get<MeshRenderer>()->MaterialOf(0).color, Color::Red);
    EXPECT_EQ(crate->Find("Lid")->Get<MeshRenderer>()->MaterialOf(0).color, Color::Green);
    // The box is 2 by 1 by 1 about its origin and the lid sits 1 m up, so the top is at 1 + 0.5.
    EXPECT_EQ(VisibleBounds(*crate).max, (Vec3{1, 1.5f, 0.5f}));

    // Bounds follow a move, also one made while the object was switched off.
    crate->SetPosition({5, 0, 0});
    EXPECT_EQ(VisibleBounds(*crate).max.x, 6);
    crate->SetActive(false);
    crate->SetPosition({9, 0, 0});
    crate->SetActive(true);
    EXPECT_EQ(VisibleBounds(*crate).max.x, 10);
}

TEST(Model, ABadFileIsNamed) {
    test::Program program;
    program.WriteAsset("models/Bad.model", "not a model");
    // The resource is asked for without its extension, but the message must give the file's full
    // name.
    EXPECT_THAT([] { Resources::Load<Model>("models/Bad"); },
                testing::ThrowsMessage<AssetError>(testing::HasSubstr("models/Bad.model")));
}

} // namespace
} // namespace engine
