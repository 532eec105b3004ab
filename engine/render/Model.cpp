/*
 * Turns a model file into shared meshes and builds scene objects from them. BuildOn first makes an
 * object for each node, then hands out the meshes, and last gives the list of objects to a Rig if
 * there are clips.
 */
#include "engine/render/Model.h"

#include "engine/render/MeshRenderer.h"

namespace engine {
namespace {

Ref<SceneObject> CreateNode(const ModelNode& node, Ref<SceneObject> parent) {
    const Ref<SceneObject> object = SceneObject::Create(node.name, parent);
    object->SetLayer(parent->Layer());
    object->SetLocalPosition(node.position);
    object->SetLocalRotation(node.rotation);
    object->SetLocalScale(node.scale);
    object->SetActive(node.active);
    return object;
}

} // namespace

Model::Model(ModelFile file) : nodes(std::move(file.nodes)), clips(std::move(file.clips)) {
    for (ModelMesh& mesh : file.meshes)
        meshes.push_back(std::make_shared<Mesh>(std::move(mesh)));
}

void Model::BuildOn(SceneObject& object) const {
    std::vector<Ref<SceneObject>> objects;
    // The first node is the given object itself. The others find their parent in the list because
    // a parent comes before its children, which ModelFile::Read makes sure of.
    for (const ModelNode& node : nodes)
        objects.push_back(objects.empty() ? object : CreateNode(node, objects[node.parent]));

    // A second pass, since a joint may name a node that comes later than the mesh's own.
    for (std::size_t index = 0; index < nodes.size(); ++index) {
        if (nodes[index].mesh < 0)
            continue;
        const auto& mesh = meshes[nodes[index].mesh];
        std::vector<Ref<SceneObject>> joints;
        for (const int node : mesh->Source().joints)
            joints.push_back(objects[node]);
        objects[index]->GetOrAdd<MeshRenderer>()->SetMesh(mesh, std::move(joints));
    }
    // Moves the list away, so it must come last. shared_from_this needs the model to be held by a
    // shared_ptr.
    if (!clips.empty())
        object.Add<Rig>(shared_from_this(), std::move(objects));
}

} // namespace engine
