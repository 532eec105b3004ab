#pragma once

#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace engine {

/// A baked model as an asset: "models/furniture/Fridge". In an object's data, "model": "furniture/Fridge" builds it.
class Model : public std::enable_shared_from_this<Model> {
public:
    explicit Model(ModelFile file);

    /// Gives the object the first node's mesh, and a descendant for each other node.
    void BuildOn(SceneObject& object) const;

    const std::vector<ModelNode>& Nodes() const { return nodes; }
    const std::vector<Clip>& Clips() const { return clips; }

private:
    std::vector<ModelNode> nodes;
    std::vector<std::shared_ptr<const Mesh>> meshes;
    std::vector<Clip> clips;
};

/// Put on the object of a model that has clips, to tell their player which object each node became.
class Rig : public Component {
public:
    Rig(std::shared_ptr<const Model> model, std::vector<Ref<SceneObject>> nodes)
        : model(std::move(model)), nodes(std::move(nodes)) {}

    const std::shared_ptr<const Model> model;
    const std::vector<Ref<SceneObject>> nodes;
};

} // namespace engine
