#pragma once

#include "engine/scene/AssetReader.h"
#include "engine/scene/Template.h"

namespace engine {

/// Builds objects from the descriptions in scenes and templates; docs/assets.md gives the format.
/// Nothing is left in the scene when it throws.
class SceneLoader : public AssetReader {
public:
    /// Gives an object the children and components that a key such as "model" stands for.
    using Expander = std::function<void(SceneObject& object, const std::string& value)>;
    static void AddExpander(std::string key, Expander expander);

    static void LoadScene(SceneObject& root, const std::string& path);
    /// The function may place the object before any hook runs.
    static Ref<SceneObject> Instantiate(const Template& recipe, Ref<SceneObject> parent,
                                        const std::function<void(SceneObject&)>& place);

    /// The object that a path means, seen from the component being read: "." is its own object; any other path is
    /// looked for below that object, then below its parent, and so on up to the top of the template or scene.
    SceneObject& Resolve(const std::string& path) const;

private:
    /// Fields are read last, when every object they may refer to exists.
    struct Fields {
        Component* component;
        const base::Json* json;
        const std::string* file;
    };

    explicit SceneLoader(SceneObject& top) : top(top) {}

    void Run(const std::string& path, const std::function<void(SceneObject&)>& place);
    void ApplyFile(SceneObject& object, const std::string& path);
    void Apply(SceneObject& object, const base::Json& description);
    void ApplyMember(SceneObject& object, const std::string& key, const base::Json& value);
    void AddComponents(SceneObject& object, const base::Json& list);
    void AddChild(SceneObject& parent, const base::Json& description);
    void ReadFields(const Fields& fields);
    void ReadHandle(const base::Json& json, base::Instance handle) override;

    SceneObject& top;
    SceneObject* reading = nullptr;
    std::vector<const std::string*> openFiles;
    std::vector<Fields> unread;
};

} // namespace engine
