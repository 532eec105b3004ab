/*
 * Builds a shop scene out of boxes and tubes. AddFace makes the geometry, Finish turns it into a
 * shared Mesh and Place puts that into the scene. The 60 product meshes and the cupboard mesh are
 * made once and shared, so 40 cupboards with 100 units each give 4000 product renderers on few
 * meshes. Sizes, colours and places follow from running numbers, not from chance, so each build
 * gives the same scene.
 */
#include "bench/render/BlockShop.h"

#include "engine/render/Lights.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PackedColor.h"
#include "engine/render/WorldText.h"

namespace bench {
namespace {

using namespace engine;
using MeshPointer = std::shared_ptr<const Mesh>;

// Each channel swings between 0.26 and 0.98, the three about a third of a turn apart. A step of
// 2.4 radians, some 137 degrees, keeps neighbouring numbers well apart in colour.
Color Hue(int number) {
    const auto wave = [&](float shift) { return 0.62f + 0.36f * std::sin(float(number) * 2.4f + shift); };
    return {wave(0), wave(2.1f), wave(4.2f)};
}

// The vectors across and along are half the face's extent, and their order decides which way the
// normal points. Texture coordinates grow with the size: a half width of 9 runs from -9 to 9, so
// tiles keep their scale on every face.
void AddFace(Geometry& shape, Vec3 center, Vec3 across, Vec3 along, Color color, std::uint8_t joint = 0) {
    // Taken before the corners are added, so that the indices point to this face's own four
    // vertices.
    const auto first = static_cast<std::uint32_t>(shape.vertices.size());
    const Vec2 size{across.Length(), along.Length()};
    for (const Vec2 at : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{1, 1}, Vec2{-1, 1}}) {
        shape.vertices.push_back(
            {center + across * at.x + along * at.y, Cross(across, along).Normalized(), at * size, Pack(color), joint});
    }
    shape.slots.resize(1);
    shape.slots[0].insert(shape.slots[0].end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void AddBox(Geometry& shape, Vec3 center, Vec3 size, Color color) {
    const Vec3 axes[] = {Vec3::Right * size.x / 2, Vec3::Up * size.y / 2, Vec3::Forward * size.z / 2};
    for (int axis = 0; axis < 3; ++axis) {
        // The side also flips the across vector and with it the normal; otherwise opposite faces
        // would both point the same way.
        for (const float side : {-1.0f, 1.0f})
            AddFace(shape, center + axes[axis] * side, axes[(axis + 1) % 3] * side, axes[(axis + 2) % 3], color);
    }
}

/// A tube of twice as many triangles as sides.
void AddTube(Geometry& shape, Vec3 center, float radius, float height, int sides, Color color, int joint = 0) {
    for (int side = 0; side < sides; ++side) {
        const Quat turn = Quat::Euler(0, 360 * float(side) / float(sides), 0);
        // The radius reaches the middle of a face, not its edge. Half the width is radius * tan(pi
        // / sides), which makes neighbouring faces just meet: about 0.019 for 12 sides at 0.07.
        // The ends stay open.
        AddFace(shape, center + turn * Vec3::Forward * radius, turn * Vec3::Right * radius * std::tan(base::Pi / sides),
                Vec3::Up * height / 2, color, static_cast<std::uint8_t>(joint));
    }
}

MeshPointer Finish(ModelMesh mesh, Shadow shadow) {
    // One entry, to go with the single slot that AddFace fills.
    mesh.materials = {""};
    mesh.shadow = shadow;
    return std::make_shared<Mesh>(std::move(mesh));
}

Ref<MeshRenderer> Place(const MeshPointer& mesh, Vec3 position, Ref<SceneObject> parent = {}) {
    const Ref<MeshRenderer> renderer = SceneObject::Create("Part", parent)->Add<MeshRenderer>();
    renderer->SetMesh(mesh);
    renderer->Object().SetLocalPosition(position);
    return renderer;
}

void PlaceBox(Vec3 center, Vec3 size, const Material& material) {
    ModelMesh mesh;
    AddBox(mesh.detailed, {}, size, Color::White);
    Place(Finish(mesh, Shadow::Sun), center)->SetMaterial(0, std::make_shared<Material>(material));
}

std::shared_ptr<Texture> Tiles() {
    Bitmap tiles = Bitmap::Filled(256, 256, Color::White);
    for (int pixel = 0; pixel < 256 * 256; ++pixel) {
        if (pixel % 128 < 3 || pixel / 256 % 128 < 3)
            std::fill_n(&tiles.rgba[pixel * 4], 3, 200);
    }
    return std::make_shared<Texture>(tiles);
}

void BuildRoom(const std::shared_ptr<Texture>& tiles) {
    const Material wall{Color::Hex(0xf6ecd8), tiles, {0.5f, 0.5f}};
    // The floor's top lies at height 0. The ground box below it ends at -0.01, so the two surfaces
    // do not coincide and flicker.
    PlaceBox({0, -0.1f, 0}, {18, 0.2f, 20}, {.color = Color::Hex(0xe4e0d8), .texture = tiles, .gloss = 0.5f});
    PlaceBox({0, -0.11f, 0}, {200, 0.2f, 200}, {Color::Hex(0xb8b8b4), tiles, {0.5f, 0.5f}});
    PlaceBox({0, 3.7f, 0}, {18.4f, 0.2f, 20.4f}, {Color::White, tiles, {0.5f, 0.5f}});
    PlaceBox({-9.1f, 1.8f, 0}, {0.2f, 3.6f, 20.4f}, wall);
    PlaceBox({9.1f, 1.8f, 0}, {0.2f, 3.6f, 20.4f}, wall);
    PlaceBox({0, 1.8f, 10.1f}, {18, 3.6f, 0.2f}, wall);
    // The strip covers heights 2.8 to 3.6, from the top of the translucent pane below it up to the
    // ceiling.
    PlaceBox({0, 3.2f, -10.1f}, {18, 0.8f, 0.2f}, {Color::Hex(0x30a868)});
    PlaceBox({0, 1.4f, -10.1f}, {18, 2.8f, 0.02f}, {.color{0.7f, 0.9f, 1, 0.1f}, .gloss = 0.6f, .translucent = true});

    const Ref<IndoorLight> lamps = SceneObject::Create("Lamps")->Add<IndoorLight>();
    lamps->center = {0, 1.7f, 0};
    lamps->size = {18.2f, 4, 20.2f};
}

std::vector<MeshPointer> Products() {
    std::vector<MeshPointer> products;
    for (int number = 0; number < 60; ++number) {
        ModelMesh mesh;
        // Four heights from 0.16 to 0.25. The fourth band repeats the first one's colour, as band
        // % 3 is 0 for both. The detailed shape has 108 triangles, the distant one 12.
        const float height = 0.16f + 0.03f * float(number % 4);
        for (int band = 0; band < 4; ++band)
            AddTube(mesh.detailed, {0, height * (float(band) + 0.5f) / 4, 0}, 0.07f, height / 4, 12,
                    Hue(number + band % 3));
        AddBox(mesh.detailed, {0, height, 0}, {0.1f, 0.02f, 0.1f}, Color::White);
        AddBox(mesh.distant, {0, height / 2, 0}, {0.13f, height, 0.13f}, Hue(number));
        products.push_back(Finish(mesh, Shadow::None));
    }
    return products;
}

MeshPointer Cupboard() {
    ModelMesh mesh;
    AddBox(mesh.detailed, {0, 0.95f, -0.28f}, {2, 1.9f, 0.04f}, Color::Hex(0xd0d8e0));
    // Each level has a board and two posts of 80 triangles, so the ten thin posts make up 800 of
    // the mesh's 872 triangles.
    for (int level = 0; level < 5; ++level) {
        AddBox(mesh.detailed, {0, 0.13f + 0.36f * float(level), 0}, {2, 0.04f, 0.55f}, Color::White);
        for (const float x : {-0.98f, 0.98f})
            AddTube(mesh.detailed, {x, 0.18f + 0.36f * float(level), 0.25f}, 0.015f, 0.36f, 40, Color::Hex(0x3078c8));
    }
    return Finish(mesh, Shadow::Contact);
}

void Stock(Ref<SceneObject> cupboard, int firstProduct, const std::vector<MeshPointer>& products,
           const std::shared_ptr<Material>& print) {
    for (int shelf = 0; shelf < 10; ++shelf) {
        // Ten shelves are five levels of two halves, and both halves of a level hold the same
        // product. Shelf 3 is the right-hand half of level 1: x 0.48, height 0.15 + 0.36 = 0.51,
        // which is the top of that level's board.
        const int product = (firstProduct + shelf / 2) % 60;
        const Vec3 middle{shelf % 2 ? 0.48f : -0.48f, 0.15f + 0.36f * float(shelf / 2), 0};
        for (int unit = 0; unit < 10; ++unit) {
            // Five columns 0.18 apart, from -0.36 to 0.36, in two rows.
            const Vec3 spot{0.18f * float(unit / 2 - 2), 0, unit % 2 ? 0.15f : -0.08f};
            Place(products[product], middle + spot, cupboard)->SetMaterial(0, print);
        }
        const Ref<WorldText> price = SceneObject::Create("Price", cupboard)->Add<WorldText>();
        // Level with the middle of the board and 0.002 in front of its edge at 0.275, so that the
        // board does not hide the text.
        price->Object().SetLocalPosition(middle + Vec3{0, -0.02f, 0.277f});
        price->Object().SetLocalRotation(Quat::Euler(0, 180, 0));
        price->SetText(fmt::format("${}.99", product));
        price->height = 0.04f;
    }
}

Ref<SceneObject> Person(Vec3 position, int number) {
    const Ref<SceneObject> person = SceneObject::Create("Person");
    person->SetLocalPosition(position);
    ModelMesh mesh;
    std::vector<Ref<SceneObject>> joints;
    for (int joint = 0; joint < 12; ++joint) {
        // All tubes are built around the origin; the joint objects carry the heights and stack
        // them without gaps up to 1.68. The joint number in the vertices must match the position
        // in both lists, so the three are filled in step.
        AddTube(mesh.detailed, {}, joint < 10 ? 0.2f : 0.13f, 0.14f, 62, Hue(number + joint / 5), joint);
        mesh.joints.push_back(joint);
        joints.push_back(SceneObject::Create("Joint", person));
        joints.back()->SetLocalPosition({0, 0.07f + 0.14f * float(joint), 0});
    }
    person->Add<MeshRenderer>()->SetMesh(Finish(mesh, Shadow::Contact), joints);
    return person;
}

} // namespace

std::vector<Ref<SceneObject>> BuildBlockShop() {
    const auto tiles = Tiles();
    BuildRoom(tiles);

    const auto products = Products();
    const auto print = std::make_shared<Material>(Material{Color::White, tiles, {6, 6}});
    const MeshPointer cupboard = Cupboard();
    for (int number = 0; number < 40; ++number) {
        const float side = number % 2 ? 1 : -1;
        // Four double rows 3.6 apart, five places deep, the pair in each place set 0.3 to either
        // side and turned opposite ways. Number 13 gets side 1, row 1 and place 1, which is x -1.5
        // and z 0.
        const Vec3 position{3.6f * float(number / 10) - 5.4f + 0.3f * side, 0, 2 * float(number / 2 % 5) - 2};
        SceneObject& object = Place(cupboard, position)->Object();
        object.SetLocalRotation(Quat::Euler(0, 90 * side, 0));
        Stock(object, number * 5, products, print);
    }

    std::vector<Ref<SceneObject>> people;
    // Eight people stand between the two middle rows; the next four stand at z -13, outside the
    // front pane at -10.1.
    for (int number = 0; number < 8; ++number)
        people.push_back(Person({number % 2 ? 0.6f : -0.7f, 0, 1.2f * float(number) - 1}, number));
    for (int number = 0; number < 4; ++number)
        people.push_back(Person({3 * float(number) - 4, 0, -13}, number));
    return people;
}

} // namespace bench
