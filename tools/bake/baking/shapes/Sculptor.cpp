/*
 * Builds the nodes, meshes and clips of a model by walking its commands. Build runs a detailed
 * pass and, if the model has a `far` option, a coarse one over the same source; then it evens out
 * the slots, shades the creases and completes the clips. For each command, Run derives a Context
 * from the outer one through Inherit and Place, and the keyword decides whether to go into the
 * children or to add a solid. Contexts are copied at each level, so what a line sets reaches its
 * children but not its neighbours.
 */
#include "tools/bake/baking/shapes/Sculptor.h"

#include "tools/bake/baking/shapes/ClipReader.h"
#include "tools/bake/baking/shapes/Occlusion.h"
#include "tools/bake/baking/shapes/SolidReader.h"

#include <fmt/format.h>

namespace bake {
namespace {

using base::Affine;
using base::Vec3;

/// What a line inherits from the lines it is indented under.
struct Context {
    int node = 0;
    int meshNode = 0; ///< Differs from `node` inside a jointed figure.
    // From the space of the current line to that of `node`, including scale and mirroring.
    Affine toNode;
    // The rotation since `node` on its own, because a new node takes over the turn but not the
    // scale.
    base::Quat turn;
    std::string material;
    float glow = 0;
    float tile = 0;    ///< Metres covered by the material's texture; 0 for none.
    float cell = 1e9f; ///< Metres.
    engine::Shadow shadow = engine::Shadow::None;
    float darkness = 1; ///< Of the contact patch.
};

std::uint8_t Byte(float value) {
    return std::uint8_t(std::lround(base::Clamp01(value) * 255));
}

// An uneven scale would tilt a normal off its face, so this uses the transposed inverse. With x
// doubled, (0.71, 0.71, 0) becomes (0.45, 0.89, 0), since the slope is now flatter.
Vec3 TransformNormal(const Affine& transform, Vec3 normal) {
    const Affine inverse = transform.Inverse();
    return Vec3{Dot(inverse.x, normal), Dot(inverse.y, normal), Dot(inverse.z, normal)}.Normalized();
}

/// Projected along the face's main axis, so that tiles run on from one solid to the next.
base::Vec2 Tiled(Vec3 position, Vec3 normal, float tile) {
    // Positions come in node space, so a scaled solid gets more tiles, not larger ones. With a
    // tile of 2, x = 3 gives 1.5.
    const Vec3 lean = Abs(normal);
    if (lean.y > std::max(lean.x, lean.z))
        return base::Vec2{position.x, position.z} / tile;
    return base::Vec2{lean.x > lean.z ? position.z : position.x, -position.y} / tile;
}

// The front falls back to `picture`, but a top needs an option of its own, and the side Other is
// plain in any case.
std::string PictureFor(const Command& solid, Patch::Side side) {
    switch (side) {
    case Patch::Side::Front:
        return solid.Text("front", solid.Text("picture", ""));
    case Patch::Side::Top:
        return solid.Text("top", "");
    case Patch::Side::Other:
        return "";
    default:
        return solid.Text("picture", "");
    }
}

template <class T>
size_t FindOrAdd(std::vector<T>& list, const T& value) {
    const size_t index = std::ranges::find(list, value) - list.begin();
    if (index == list.size())
        list.push_back(value);
    return index;
}

std::string MaterialPath(const std::string& name) {
    return name.empty() ? name : "materials/" + name;
}

class Sculptor {
public:
    Sculptor(const Command& source, const std::vector<Atlas>& atlases) : source(source), atlases(atlases) {}

    engine::ModelFile Build() {
        source.AllowOptions("material glow cell shadow darkness far shade jointed bottomless portrait view");
        model.nodes.push_back({source.Text(0)});
        RunPass();
        // The coarse pass adds no nodes and relies on those of the detailed one, so it comes
        // second.
        if (source.Has("far")) {
            coarse = true;
            RunPass();
        }
        for (engine::ModelMesh& mesh : model.meshes) {
            mesh.distantFrom = source.Number("far", mesh.distantFrom);
            // Materials may have been added since a geometry last grew its slots, so the lists are
            // brought to one length here. A mesh without distant vertices gets no distant slots.
            mesh.detailed.slots.resize(mesh.materials.size());
            mesh.distant.slots.resize(mesh.distant.vertices.empty() ? 0 : mesh.materials.size());
        }
        // Occluders are taken from the finished meshes and node tree, so this waits for both
        // passes.
        ShadeCreases(model, source.Number("shade", 0));
        HoldUnkeyedNodes(model);
        return model;
    }

private:
    /// The coarse pass meets the same nodes in the same order.
    void RunPass() {
        // The root is node 0. Numbers are given by counting, so a node met in one pass only would
        // shift those of all nodes after it.
        nodesMet = 1;
        RunChildren(source, Inherit(source, {}));
    }

    void RunChildren(const Command& command, const Context& context) {
        command.ForEachChild([&](const Command& child) { Run(child, context); });
    }

    void Run(const Command& command, const Context& outer) {
        command.AllowOptions("turn scale material glow tile cell shadow darkness slots hidden apart loop "
                             "bevel taper sides depth picture front top low");
        const std::string_view keyword = command.Keyword();
        // A node's first argument is its name, so its position comes second.
        const Context context = Place(command, keyword == "node" ? 1 : 0, Inherit(command, outer));
        if (keyword == "clip") {
            if (!coarse)
                model.clips.push_back(ReadClip(command, model));
        } else if (keyword == "node") {
            RunChildren(command, EnterNode(command, context));
        } else if (keyword == "near" || keyword == "far") {
            if (coarse == (keyword == "far"))
                RunChildren(command, context);
        } else if (keyword == "group") {
            RunChildren(command, context);
        } else if (keyword == "mirror") {
            RunChildren(command, context);
            Context mirrored = context;
            // Reflects the children in the local plane x = 0, so a point at x = 2 lands at -2. A
            // node cannot stand in a mirror, because the second run finds its name taken.
            mirrored.toNode.x = -context.toNode.x;
            RunChildren(command, mirrored);
        } else {
            AddSolid(command, context);
        }
    }

    static Context Inherit(const Command& command, Context context) {
        context.material = command.Text("material", context.material);
        context.glow = command.Number("glow", context.glow);
        context.tile = command.Number("tile", context.tile);
        context.cell = command.Number("cell", context.cell);
        context.darkness = command.Number("darkness", context.darkness);
        if (command.Has("shadow")) {
            // The order must match engine::Shadow, since the index becomes the value: 'contact' is
            // 2.
            const std::string names[] = {"none", "sun", "contact", "attached"};
            const auto found = std::ranges::find(names, command.Text("shadow", ""));
            if (found == std::end(names))
                command.Fail("a shadow is none, sun, contact or attached");
            context.shadow = engine::Shadow(found - names);
        }
        return context;
    }

    static Context Place(const Command& command, size_t positionIndex, Context context) {
        // The arguments of a clip are its name and length, not a position.
        const bool placed = command.Keyword() != "clip" && command.ArgumentCount() > positionIndex;
        const base::Quat turn = base::Quat::Euler(command.Triple("turn", {}));
        context.turn = context.turn * turn;
        // Multiplying on the right applies a line's own placement before that of the lines around
        // it.
        context.toNode = context.toNode * Affine::From(placed ? command.Triple(positionIndex) : Vec3(), turn,
                                                       command.Triple("scale", Vec3::One));
        return context;
    }

    /// Nodes are never scaled, so that what is put on an anchor keeps its size; a scale goes into the solids below.
    Context EnterNode(const Command& command, Context context) {
        const engine::ModelNode node{command.Text(0), context.node, context.toNode.origin, context.turn.Normalized()};
        if (!coarse) {
            // A name has to be unique only among the children of one parent.
            if (std::ranges::any_of(model.nodes,
                                    [&](const auto& n) { return n.name == node.name && n.parent == node.parent; }))
                command.Fail(fmt::format("there is already a node '{}' here", node.name));
            model.nodes.push_back(node);
            model.nodes.back().active = command.Number("hidden", 0) == 0;
        }
        // Counting in both passes keeps this equal to the node's index in the model.
        context.node = nodesMet++;
        // In a jointed figure, solids go on filling the outer node's mesh unless the node is
        // marked `apart`.
        if (!source.Has("jointed") || command.Has("apart"))
            context.meshNode = context.node;
        // Takes the node's position and turn out of the transform and leaves the scale. A node at
        // (0, 1, 0) with a scale of 2 stays unscaled, and a solid at (1, 0, 0) inside it lands at
        // (2, 0, 0) in its space.
        context.toNode = Affine::From(node.position, node.rotation).Inverse() * context.toNode;
        context.turn = {};
        // Done before any child is read, so in a new mesh the listed materials get the first
        // slots, in the order written.
        if (command.Has("slots"))
            for (const std::string& material : Split(command.Text("slots", ""), ','))
                FindOrAdd(MeshOf(context).materials, MaterialPath(material));
        return context;
    }

    // Makes the mesh on first use, with the shadow and darkness of the context that asks first;
    // later contexts do not change them. The reference holds only until another mesh is added.
    engine::ModelMesh& MeshOf(const Context& context) {
        int& index = model.nodes[context.meshNode].mesh;
        if (index < 0) {
            index = int(model.meshes.size());
            engine::ModelMesh& mesh = model.meshes.emplace_back();
            mesh.shadow = context.shadow;
            mesh.contactDarkness = context.darkness;
        }
        return model.meshes[index];
    }

    void AddSolid(const Command& command, const Context& context) {
        const Solid solid = ReadSolid(command, context.cell, coarse);
        // Spans the whole solid in its own space, so that the colour gradient runs on from patch
        // to patch.
        base::Bounds bounds;
        for (const Patch& patch : solid)
            for (const Patch::Corner& corner : patch.corners)
                bounds.Include(corner.position);
        // IsUnseenBottom reads the first triangle, so the test for an empty patch must come before
        // it.
        for (const Patch& patch : solid)
            if (!patch.triangles.empty() && !IsUnseenBottom(patch, context))
                AddPatch(command, context, patch, bounds);
    }

    bool IsUnseenBottom(const Patch& patch, const Context& context) const {
        const auto corners = patch.triangles[0];
        const Vec3 a = patch.corners[corners[0]].position;
        const bool level = std::ranges::all_of(patch.corners, [&](const auto& corner) {
            // Level is judged in node space, so a turn of the node itself does not count.
            return std::abs(context.toNode.Point(corner.position).y - context.toNode.Point(a).y) < 1e-5f;
        });
        return source.Has("bottomless") && level && context.toNode.Vector(patch.corners[0].normal).y < 0;
    }

    std::pair<std::string, base::Rect> FindPicture(const Command& command, const std::string& picture) const {
        for (const Atlas& atlas : atlases)
            if (const auto area = atlas.Find(picture))
                return {atlas.Name(), *area};
        command.Fail(fmt::format("no atlas has the picture '{}'", picture));
    }

    void AddPatch(const Command& command, const Context& context, const Patch& patch, const base::Bounds& bounds) {
        const std::string picture = PictureFor(command, patch.side);
        // A plain patch takes the inherited material and the colours of its line. A picture brings
        // its atlas as the material and stays white, so that it is not tinted.
        const auto [material, area] =
            picture.empty() ? std::pair(context.material, base::Rect{Atlas::WhiteSpot}) : FindPicture(command, picture);
        const base::Color high = picture.empty() ? command.Colour(1) : base::Color::White;
        const base::Color low = picture.empty() ? command.Colour("low", high) : high;
        // A negative product means that the axes are mirrored. Pictures are then flipped back, so
        // that words on them still read the right way.
        const bool mirrored = Dot(context.toNode.x, Cross(context.toNode.y, context.toNode.z)) < 0;

        engine::ModelMesh& mesh = MeshOf(context);
        engine::Geometry& geometry = coarse ? mesh.distant : mesh.detailed;
        // Joints are numbered in the order in which solids first use them, and both passes share
        // the list.
        const size_t joint = source.Has("jointed") && context.meshNode == 0 ? FindOrAdd(mesh.joints, context.node) : 0;
        if (joint >= engine::ModelMesh::MaxJoints)
            command.Fail("the figure has too many joints");
        const auto first = std::uint32_t(geometry.vertices.size());
        for (const auto& [position, normal, uv] : patch.corners) {
            engine::Vertex vertex{context.toNode.Point(position), TransformNormal(context.toNode, normal)};
            vertex.uv = context.tile > 0 && picture.empty()
                            ? Tiled(vertex.position, vertex.normal, context.tile)
                            : area.position + area.size * base::Vec2{mirrored ? 1 - uv.x : uv.x, uv.y};
            // In a solid from y = 0 to y = 2, a corner at 0.5 is a quarter of the way from `low`
            // to `high`.
            const base::Color colour = base::Lerp(low, high, base::InverseLerp(bounds.min.y, bounds.max.y, position.y));
            vertex.color = {Byte(colour.r), Byte(colour.g), Byte(colour.b), Byte(colour.a)};
            vertex.joint = std::uint8_t(joint);
            vertex.glow = Byte(context.glow);
            geometry.vertices.push_back(vertex);
        }

        // Both geometries share the list of materials, so a slot number means the same in each.
        const size_t slot = FindOrAdd(mesh.materials, MaterialPath(material));
        geometry.slots.resize(mesh.materials.size());
        for (auto [a, b, c] : patch.triangles) {
            const engine::Vertex* corners = &geometry.vertices[first];
            // Makes the winding agree with the normals, since mirroring reverses it. The shading
            // of creases tells front from back by this order.
            const Vec3 front =
                Cross(corners[b].position - corners[a].position, corners[c].position - corners[a].position);
            if (Dot(front, corners[a].normal + corners[b].normal + corners[c].normal) < 0)
                std::swap(b, c);
            geometry.slots[slot].insert(geometry.slots[slot].end(), {first + a, first + b, first + c});
        }
    }

    const Command& source;
    const std::vector<Atlas>& atlases;
    engine::ModelFile model;
    bool coarse = false;
    int nodesMet = 0;
};

} // namespace

engine::ModelFile Sculpt(const Command& model, const std::vector<Atlas>& atlases) {
    return Sculptor(model, atlases).Build();
}

std::set<std::string> PicturesOf(const Command& model) {
    std::set<std::string> pictures;
    // Refers to itself to reach every depth. Near and far blocks are both entered, so the pictures
    // of both passes are found.
    const Command::Visitor visit = [&](const Command& command) {
        for (const std::string_view option : {"picture", "front", "top"})
            if (command.Has(option))
                pictures.insert(command.Text(option, ""));
        command.ForEachChild(visit);
    };
    model.ForEachChild(visit);
    // An option with an empty text stands for no picture.
    pictures.erase("");
    return pictures;
}

} // namespace bake
