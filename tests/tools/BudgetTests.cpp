#include "engine/render/ModelFile.h"
#include "engine/scene/Resources.h"
#include "tests/support/Program.h"

#include <gtest/gtest.h>

namespace {

struct Triangles {
    size_t detailed = 0, distant = 0;
};

Triangles Count(const std::string& model) {
    const auto file = engine::ModelFile::Read(engine::Resources::LoadBytes("models/" + model + ".model"));
    Triangles count;
    for (const engine::ModelMesh& mesh : file.meshes) {
        for (const auto& slot : mesh.detailed.slots)
            count.detailed += slot.size() / 3;
        for (const auto& slot : mesh.distant.slots)
            count.distant += slot.size() / 3;
    }
    return count;
}

// A shop holds dozens of cupboards and a dozen people, all seen at once from the street, so those two kinds have a
// far mesh and a ceiling on both meshes. A figure counts every look it carries, hidden or not.
TEST(Budgets, CupboardsAndPeopleKeepToTheirTriangles) {
    const test::Program program;
    const struct {
        std::vector<std::string> models;
        size_t detailed, distant;
    } kinds[] = {
        {{"furniture/Shelf", "furniture/WideShelf", "furniture/Fridge", "furniture/WideFridge", "furniture/Freezer",
          "furniture/Crates", "furniture/SunglassStand"},
         1100,
         500},
        {{"people/Customer0", "people/Customer1", "people/Customer2", "people/Customer3", "people/Customer4",
          "people/Customer5", "people/Customer6", "people/Customer7", "people/Special0", "people/Special1",
          "people/Worker0", "people/Worker1", "people/Worker2", "people/Worker3", "people/Worker4"},
         2000,
         900},
    };
    for (const auto& kind : kinds)
        for (const std::string& model : kind.models) {
            const Triangles count = Count(model);
            EXPECT_LE(count.detailed, kind.detailed) << model;
            EXPECT_GT(count.distant, 0u) << model << " has no far mesh";
            EXPECT_LE(count.distant, kind.distant) << model;
        }
}

} // namespace
