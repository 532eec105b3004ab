/*
 * Checks each product of the catalogue against the box it is delivered in. A unit is placed at
 * every spot of the box model, and the units' bounds must lie inside the box and not overlap, with
 * as many spots as the product's box number says.
 */
#include "engine/render/ModelFile.h"
#include "engine/scene/Resources.h"
#include "tests/support/Program.h"

#include <gtest/gtest.h>

namespace {

using engine::Resources;

engine::ModelFile LoadModel(const std::string& name) {
    return engine::ModelFile::Read(Resources::LoadBytes("models/" + name + ".model"));
}

base::Bounds BoundsOf(const engine::Geometry& geometry) {
    base::Bounds bounds;
    for (const engine::Vertex& vertex : geometry.vertices)
        bounds.Include(vertex.position);
    return bounds;
}

TEST(Goods, FitTheirBoxesWithoutTouching) {
    const test::Program program;
    const std::vector<std::string> files = Resources::List("catalogue/products");
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        // Resources are loaded as JSON by their name without the extension, so it is cut off here.
        const base::Json& product = *Resources::LoadJson(file.substr(0, file.rfind('.')));
        const std::string& boxTemplate = product["cardboxTemplate"].AsText();
        // Keeps the last part with its slash: "some/path/Small" becomes "boxes/Small". A template
        // without a slash would make substr throw.
        const engine::ModelFile box = LoadModel("boxes" + boxTemplate.substr(boxTemplate.rfind('/')));
        const engine::ModelFile unit = LoadModel("products/" + product["productTemplateName"].AsText());
        // The first node must carry the box's own mesh. Its position is not applied, so the spots
        // are compared in the mesh's coordinates.
        const base::Bounds room = BoundsOf(box.meshes[box.nodes[0].mesh].detailed);

        std::vector<base::Bounds> packed;
        for (const engine::ModelNode& node : box.nodes) {
            if (!node.name.starts_with("Spot"))
                continue;
            const base::Bounds placed =
                BoundsOf(unit.meshes.at(0).detailed).Transformed(base::Affine::From(node.position, node.rotation));
            // Both are boxes along the axes, so two opposite corners inside mean that all of it is
            // inside.
            ASSERT_TRUE(room.Contains(placed.min) && room.Contains(placed.max)) << node.name;
            // Comparing with the units placed so far covers every pair once.
            ASSERT_TRUE(std::ranges::none_of(packed, [&](const auto& other) { return other.Overlaps(placed); }));
            packed.push_back(placed);
        }
        EXPECT_EQ(std::ssize(packed), product["boxNumber"].AsInteger());
    }
}

} // namespace
