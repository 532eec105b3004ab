/*
 * Builds objects from JSON in two passes. Run holds the top object back as loading while
 * ApplyFile, Apply and ApplyMember work through templates and children, creating objects and
 * components and queuing each listed component's JSON in unread. ReadFields then fills the
 * components, so a field can refer to an object described further on; ReadHandle and Resolve look
 * such references up from the object in reading. When loading is cleared at the end, RefreshActive
 * lets the held-back hooks run.
 */
#include "engine/scene/SceneLoader.h"

#include "base/ProcessState.h"

namespace engine {
namespace {

using base::FormatError;
using base::FromJson;
using base::Json;

base::ProcessState<base::OrderedMap<std::string, SceneLoader::Expander>> expanders;

std::unique_ptr<Component> CreateComponent(const base::Type& type) {
    std::unique_ptr<base::Tracked> created = type.createTracked ? type.createTracked() : nullptr;
    // Tested before ownership moves, so created still frees an object of the wrong kind when this
    // throws. A type without createTracked gives null and fails the same test.
    if (!dynamic_cast<Component*>(created.get()))
        throw FormatError(type.name + " is not a component that can be created");
    return std::unique_ptr<Component>(static_cast<Component*>(created.release()));
}

} // namespace

// A second expander for a key replaces the first. Keys that ApplyMember handles itself are matched
// earlier, so an expander under such a key is not reached.
void SceneLoader::AddExpander(std::string key, Expander expander) {
    (*expanders)[key] = std::move(expander);
}

void SceneLoader::LoadScene(SceneObject& root, const std::string& path) {
    SceneLoader(root).Run(path, {});
}

Ref<SceneObject> SceneLoader::Instantiate(const Template& recipe, Ref<SceneObject> parent,
                                          const std::function<void(SceneObject&)>& place) {
    if (!recipe)
        throw base::NoneError("A template was used that was never set.");
    const Ref<SceneObject> object = SceneObject::Create(recipe.Name(), parent);
    SceneLoader(*object).Run(recipe.Path(), place);
    return object;
}

void SceneLoader::Run(const std::string& path, const std::function<void(SceneObject&)>& place) {
    // With loading set the top turns inactive, and objects created below it copy that state.
    top.loading = true;
    top.RefreshActive();
    try {
        ApplyFile(top, path);
        for (const Fields& fields : unread)
            ReadFields(fields);
    } catch (...) {
        // loading stays true here, so the half-built object remains inactive until it goes at the
        // end of the frame.
        top.Destroy();
        throw;
    }
    if (place)
        place(top);
    top.loading = false;
    top.RefreshActive();
}

void SceneLoader::ApplyFile(SceneObject& object, const std::string& path) {
    // openFiles is the chain of files being applied, not of all files seen: a within b within a
    // throws, while two children may use the same template one after the other.
    if (std::ranges::any_of(openFiles, [&](const std::string* open) { return *open == path; }))
        throw FormatError(path + " contains itself");
    const auto description = Resources::LoadJson(path);
    openFiles.push_back(&path);
    Resources::Reading(path + ".json", [&] { Apply(object, *description); });
    openFiles.pop_back();
}

void SceneLoader::Apply(SceneObject& object, const Json& description) {
    // Members apply in the order the object yields them, so a setting after "template" overrides
    // the template's, and one before it can be overridden.
    for (const auto& member : description.AsObject())
        Within(member.first, [&] { ApplyMember(object, member.first, member.second); });
}

void SceneLoader::ApplyMember(SceneObject& object, const std::string& key, const Json& value) {
    if (key == "name") {
        object.SetName(value.AsText());
    } else if (key == "template") {
        // A name the object already has wins over the template's. Without one, the template's own
        // name counts, and failing that the last part of the path: "props/Door" gives "Door".
        const std::string givenName = object.Name();
        ApplyFile(object, value.AsText());
        if (!givenName.empty())
            object.SetName(givenName);
        else if (object.Name().empty())
            object.SetName(Template(value.AsText()).Name());
    } else if (key == "active") {
        object.SetActive(value.AsBool());
    } else if (key == "layer") {
        if (value.AsInteger() < 0 || value.AsInteger() > 31)
            throw FormatError("expected a layer from 0 to 31");
        object.SetLayer(FromJson<int>(value));
    } else if (key == "position") {
        object.SetLocalPosition(FromJson<Vec3>(value));
    } else if (key == "rotation") {
        object.SetLocalRotation(FromJson<Quat>(value));
    } else if (key == "scale") {
        // A single number scales evenly: 2 becomes (2, 2, 2).
        object.SetLocalScale(value.IsNumber() ? Vec3::One * value.AsFloat() : FromJson<Vec3>(value));
    } else if (key == "components") {
        AddComponents(object, value);
    } else if (key == "children") {
        int index = 0;
        for (const Json& child : value.AsArray())
            Within(fmt::format("[{}]", index++), [&] { AddChild(object, child); });
    } else if (const Expander* expand = expanders->Find(key)) {
        (*expand)(object, value.AsText());
    } else if (key != "find") {
        // AddChild reads "find" itself, so that key is let through without effect.
        throw FormatError("an object has no such setting");
    }
}

void SceneLoader::AddComponents(SceneObject& object, const Json& list) {
    // Components the object had before this list, for instance from a template. An entry of
    // exactly the same type takes one over, and the exchange empties its slot. If there is one
    // such component and the list names its type twice, the first entry refines it and the second
    // attaches a new one.
    std::vector<Ref<Component>> inherited = object.Components();
    int index = 0;
    for (const Json& json : list.AsArray()) {
        Within(fmt::format("[{}]", index++), [&] {
            const base::Type* type = json["type"].IsText() ? base::FindType(json["type"].AsText()) : nullptr;
            if (!type)
                throw FormatError("there is no component of type " + json["type"].Dump());
            const auto same =
                std::ranges::find_if(inherited, [&](auto& each) { return each && type->id == typeid(*each); });
            const Ref<Component> component =
                same != inherited.end() ? std::exchange(*same, {}) : object.Attach(CreateComponent(*type));
            // A component described twice is queued twice and read in this order, so the later
            // description overrides just the fields it names.
            unread.push_back({component.Get(), &json, openFiles.back()});
        });
    }
}

// With "find" the description adjusts an existing descendant. Otherwise the child starts with an
// empty name, by which ApplyMember can tell that none was given.
void SceneLoader::AddChild(SceneObject& parent, const Json& description) {
    const Json* path = description.Find("find");
    const Ref<SceneObject> child = path ? parent.Find(path->AsText()) : SceneObject::Create("", parent);
    if (!child)
        throw FormatError(fmt::format("{} has nothing called {}", parent.Name(), path->Dump()));
    Apply(*child, description);
}

// Runs after the files' own Reading and Within calls have returned, so the place of an error is
// put together here, as in "props/Door.json: Room/Door: Hinge.speed: there is no such field".
void SceneLoader::ReadFields(const Fields& fields) {
    reading = &fields.component->Object();
    const base::Instance instance = base::InstanceOf(*fields.component);
    for (const auto& member : fields.json->AsObject()) {
        try {
            if (member.first == "enabled")
                fields.component->SetEnabled(member.second.AsBool());
            else if (const base::Instance field = instance.type->FindField(instance.address, member.first))
                Read(member.second, field);
            else if (member.first != "type")
                throw FormatError("there is no such field");
        } catch (const FormatError& error) {
            throw AssetError(fmt::format("{}.json: {}: {}.{}: {}", *fields.file, reading->Path(), instance.type->name,
                                         member.first, error.what()));
        }
    }
}

SceneObject& SceneLoader::Resolve(const std::string& path) const {
    if (path == ".")
        return *reading;
    // Each scope is searched below first and then compared by its own name. From Room/Door, "Lamp"
    // finds a Lamp under Door before one directly under Room. The walk ends at top, so a template
    // cannot refer to objects around it.
    for (SceneObject* scope = reading;; scope = scope->parent) {
        if (const Ref<SceneObject> found = scope->Find(path))
            return *found;
        if (scope->Name() == path)
            return *scope;
        if (scope == &top)
            throw FormatError(fmt::format("there is no object \"{}\"", path));
    }
}

void SceneLoader::ReadHandle(const Json& json, base::Instance handle) {
    SceneObject& object = Resolve(json.AsText());
    const auto refer = [&](base::Tracked& target) { return handle.type->refer(handle.address, &target); };
    // The object itself is offered first, then its components in order; the first that the handle
    // accepts is taken.
    if (!refer(object) && !object.Visit(SceneObject::Reach::Self, refer))
        throw FormatError(fmt::format("{} has nothing that fits a {}", object.Path(), handle.type->name));
}

} // namespace engine
