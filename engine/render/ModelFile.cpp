/*
 * Turns models into bytes and back. Members gives the order of the fields once, and Writer and
 * Reader both walk through it, so the two cannot drift apart. Read looks at the signature, takes
 * the fields and then checks the indices, so that Mesh and Model can use them without looking
 * again.
 */
#include "engine/render/ModelFile.h"

#include "base/Errors.h"

#include <cstring>

namespace engine {
namespace {

constexpr std::string_view Signature = "MODEL02\n";

void Require(bool condition, const char* reason) {
    if (!condition)
        throw base::FormatError(reason);
}

// Writer passes const values and Reader passes mutable ones; dropping the const lets one Members
// serve both.
template <class T, class Record>
concept Is = std::same_as<std::remove_const_t<T>, Record>;

/// The file's layout, for reading and writing alike.
template <class Stream, class T>
void Members(Stream& stream, T& value) {
    // The order of the arguments is the order in the file. Changing it, or adding a field, makes
    // existing files unreadable. The last branch is for ModelFile itself.
    if constexpr (Is<T, Geometry>)
        stream(value.vertices, value.slots);
    else if constexpr (Is<T, ModelMesh>)
        stream(value.detailed, value.distant, value.distantFrom, value.materials, value.shadow, value.contactDarkness,
               value.joints);
    else if constexpr (Is<T, ModelNode>)
        stream(value.name, value.parent, value.position, value.rotation, value.scale, value.mesh, value.active);
    else if constexpr (Is<T, ClipTrack>)
        stream(value.node, value.keys);
    else if constexpr (Is<T, Clip>)
        stream(value.name, value.length, value.loops, value.tracks);
    else
        stream(value.nodes, value.meshes, value.clips);
}

template <class T>
concept Plain = std::is_trivially_copyable_v<T>;

struct Writer {
    void operator()(const auto&... values) { (Put(values), ...); }

    template <class T>
    void Put(const T& value) {
        // Copied as it lies in memory, so the layout of Vertex and PoseKey, padding and byte order
        // included, is part of the format.
        if constexpr (Plain<T>) {
            bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
        } else if constexpr (requires { value.size(); }) {
            // The name "Lid" takes 7 bytes: four for the count 3, then its letters.
            Put(static_cast<std::uint32_t>(value.size()));
            for (const auto& item : value)
                Put(item);
        } else {
            Members(*this, value);
        }
    }

    std::string bytes{Signature};
};

struct Reader {
    // The fold over the comma runs from left to right, which keeps the fields in order.
    void operator()(auto&... values) { (Take(values), ...); }

    void Copy(void* target, std::size_t size) {
        Require(size <= bytes.size(), "the model is cut short");
        std::copy_n(bytes.data(), size, static_cast<char*>(target));
        // What has been read is cut off the front, so bytes is always what remains.
        bytes.remove_prefix(size);
    }

    template <class T>
    T Next() {
        T value;
        Copy(&value, sizeof value);
        return value;
    }

    template <class T>
    void Take(T& value) {
        // A byte other than 0 or 1 is not a valid bool, so it is read as a number first.
        if constexpr (std::same_as<T, bool>)
            value = Next<std::uint8_t>() != 0;
        else if constexpr (Plain<T>)
            value = Next<T>();
        else if constexpr (requires { value.size(); })
            TakeList(value);
        else
            Members(*this, value);
    }

    template <class List>
    void TakeList(List& list) {
        const auto count = Next<std::uint32_t>();
        // Each item takes at least one byte, so a count above the bytes left cannot be true. With
        // 200 bytes left, a count of 1000 throws before resize makes room for it.
        Require(count <= bytes.size(), "the model is cut short");
        list.resize(count);
        if constexpr (Plain<typename List::value_type>) {
            // Writer puts such items one by one without gaps, so they can be taken as one block.
            // Copy checks the size in bytes.
            Copy(list.data(), count * sizeof list[0]);
        } else {
            for (auto& item : list)
                Take(item);
        }
    }

    std::string_view bytes;
};

// Takes 64 bits so that int and uint32_t indices both fit without changing their sign or value.
bool IsIndex(std::int64_t index, const auto& list) {
    return index >= 0 && index < std::ssize(list);
}

void Check(const Geometry& geometry, const ModelMesh& mesh) {
    Require(geometry.slots.size() == mesh.materials.size(), "a mesh needs one material for each slot");
    for (const auto& indices : geometry.slots) {
        Require(indices.size() % 3 == 0, "a triangle is not whole");
        for (const std::uint32_t index : indices)
            Require(IsIndex(index, geometry.vertices), "a triangle names no vertex");
    }
    // Without joints the vertex's joint is not looked at, so it may hold anything.
    for (const Vertex& vertex : geometry.vertices)
        Require(mesh.joints.empty() || IsIndex(vertex.joint, mesh.joints), "a vertex names no joint");
}

void Check(const ModelFile& model) {
    Require(!model.nodes.empty(), "the model has no nodes");
    for (int index = 0; const ModelNode& node : model.nodes) {
        // The first node's parent is not checked, as it is not used. For the rest this also rules
        // out loops.
        Require(index == 0 || (node.parent >= 0 && node.parent < index), "a node must follow its parent");
        Require(node.mesh == -1 || IsIndex(node.mesh, model.meshes), "a node names no mesh");
        ++index;
    }
    for (const ModelMesh& mesh : model.meshes) {
        Check(mesh.detailed, mesh);
        // A mesh without a distant version has no slots there to match against its materials.
        if (!mesh.distant.vertices.empty())
            Check(mesh.distant, mesh);
        Require(mesh.joints.size() <= ModelMesh::MaxJoints, "a mesh has too many joints");
        for (const int node : mesh.joints)
            Require(IsIndex(node, model.nodes), "a joint names no node");
    }
    for (const Clip& clip : model.clips) {
        Require(clip.length > 0, "a clip has no length");
        for (const ClipTrack& track : clip.tracks)
            Require(IsIndex(track.node, model.nodes) && !track.keys.empty(), "a track has no node or no keys");
    }
}

} // namespace

ModelFile ModelFile::Read(std::string_view bytes) {
    Require(bytes.starts_with(Signature), "this is not a model file");
    ModelFile model;
    Reader{bytes.substr(Signature.size())}(model);
    Check(model);
    return model;
}

std::string ModelFile::Write() const {
    Writer writer;
    writer(*this);
    // A member of a local is not moved by itself on return; without std::move the bytes would be
    // copied.
    return std::move(writer.bytes);
}

} // namespace engine
