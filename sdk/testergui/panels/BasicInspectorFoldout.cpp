/*
 * Builds a tree of sections over the live scene from the registered type information. FillContent
 * lists the top objects, AddObject makes a closed section for one of them, and opening it runs
 * FillObject, which adds the components and calls AddObject for the children. The tree therefore
 * grows one level per opening. Objects and components can be destroyed while their rows remain, so
 * the handlers keep handles and test them before use. Edits write straight into the component's
 * memory.
 */
#include "sdk/testergui/panels/BasicInspectorFoldout.h"

#include "base/Log.h"
#include "base/types/JsonReader.h"
#include "base/types/RangeAttribute.h"
#include "base/types/TypeBuilder.h"
#include "engine/scene/Scene.h"
#include "sdk/testergui/ElementFactoryExtensions.h"

namespace Halvern::TesterGUI {

namespace {

using Add = ElementFactoryExtensions;
using engine::elements::ChangeEvent;

/// The methods that data may call without an argument, the type's own first, each with the object as its class.
void CollectMethods(const base::Type& type, void* object, std::vector<std::pair<const base::Method*, void*>>& found) {
    // The walk goes depth first and drops no duplicates: a method registered under the same name
    // in a type and its parent gets two buttons. The cast matters because a parent's part of an
    // object can lie at another address than the object itself.
    for (const base::Method& method : type.methods) {
        if (!method.takesArgument)
            found.emplace_back(&method, object);
    }
    for (const base::Type::Parent& parent : type.parents)
        CollectMethods(*parent.type, parent.cast(object), found);
}

std::string ValueText(base::Instance value) {
    using Kind = base::Type::Kind;
    // Simple kinds go through JSON. A JSON text is shown without its quotes, so "abc" reads abc,
    // and a number is dumped as it is. Other kinds would be long or nested, so their type name
    // stands in for the value.
    switch (value.type->kind) {
    case Kind::Scalar:
    case Kind::Enum:
    case Kind::Handle:
    case Kind::Optional: {
        const base::Json json = base::WriteJson(value);
        return json.IsText() ? json.AsText() : json.Dump();
    }
    default:
        return std::string(value.type->ShortName());
    }
}

/// Reaches the field again through the handle on each change, as the component may be gone by then.
base::Instance Locate(const Ref<engine::Component>& component, const base::Field& field) {
    // The empty instance tells the caller to drop the change. The field is a reference held by the
    // handlers, so the type's registration has to outlive the rows.
    if (!component) {
        base::LogWarning("[BasicInspector] The component of {} no longer exists", field.name);
        return {};
    }
    const base::Instance self = base::InstanceOf(*component);
    // Looked up by name from the object's current address, so no handler has to store a pointer
    // into the component.
    return self.type->FindField(self.address, field.name);
}

} // namespace

void BasicInspectorFoldout::FillContent(IElementFactory& factory) {
    const std::vector<std::string> scenes = engine::Scene::Names();
    for (const std::string& scene : scenes) {
        IElementFactory* target = &factory;
        std::shared_ptr<IElementFactory> section;
        // With a single scene its objects go straight into the panel; a section per scene is added
        // when there are several to tell apart. The section pointer must stay in scope while
        // target points to it.
        if (scenes.size() > 1) {
            section = Add::AddSubFactory(factory, scene);
            target = section.get();
        }
        for (const Ref<engine::SceneObject>& object : engine::Scene::TopObjects(scene))
            AddObject(*target, object, fmt::format("{} ({})", object->Name(), object->ChildCount()));
    }
}

// Adds the header row and leaves the content for the first opening. The handler fills the section
// when it is opened with no content, so closing and opening it again keeps the old rows and does
// not show children added since. The counts in the titles are likewise those at the time the row
// was made.
void BasicInspectorFoldout::AddObject(IElementFactory& factory, const Ref<engine::SceneObject>& object,
                                      const std::string& title) {
    const std::shared_ptr<IElementFactory> section = Add::AddSubFactory(factory, title);
    const Ref<engine::elements::Foldout> foldout = section->Foldout();
    // The handler holds the section's factory for as long as the section exists.
    foldout->ExpandedChanged += {this, [this, section, object](const ChangeEvent<bool>& change) {
                                     if (change.newValue && section->Content().ChildCount() == 0)
                                         FillObject(*section, object);
                                 }};
}

void BasicInspectorFoldout::FillObject(IElementFactory& factory, const Ref<engine::SceneObject>& object) {
    // The object can be destroyed between the making of its row and the opening. The label then
    // counts as content, so the section is not filled again.
    if (!object) {
        Add::AddLabel(factory, "The object no longer exists");
        return;
    }
    Add::AddToggle(factory, "Active:", object->IsActiveSelf(), {this, [object](bool active) {
                                                                    if (object)
                                                                        object->SetActive(active);
                                                                }});
    const std::vector<Ref<engine::Component>> components = object->Components();
    const std::shared_ptr<IElementFactory> list =
        Add::AddSubFactory(factory, fmt::format("[Components on {} ({})]", object->Name(), components.size()));
    // Components are filled at once, unlike child objects. One without registered type information
    // keeps the plain title "Component" and an empty section, as FillComponent returns early for
    // it.
    for (const Ref<engine::Component>& component : components) {
        const base::Instance self = base::InstanceOf(*component);
        const std::string name = self ? std::string(self.type->ShortName()) : "Component";
        FillComponent(*Add::AddSubFactory(*list, "[" + name + "] (Component)"), component);
    }
    if (object->ChildCount() == 0)
        return;
    Add::AddLabel(factory, "Children:");
    // This does not run down the whole hierarchy, since AddObject stops at a closed section for
    // each child.
    for (const Ref<engine::SceneObject>& child : object->Children())
        AddObject(factory, child, fmt::format("- {} ({})", child->Name(), child->ChildCount()));
}

void BasicInspectorFoldout::FillComponent(IElementFactory& factory, const Ref<engine::Component>& component) {
    const base::Instance self = base::InstanceOf(*component);
    if (!self)
        return;
    // Picks a row by the field's exact type: a slider for float and int, a toggle for bool, and
    // for the rest a label that cannot be edited. The handlers outlive this call, so they capture
    // the component's handle and the field, not the value's address.
    self.type->ForEachField(self.address, [&](const base::Field& field, base::Instance value) {
        const base::Type& type = *value.type;
        // Types are compared by the address of their description, so a double or an unsigned
        // number does not count as either and gets a label.
        const bool isFloat = &type == &base::TypeOf<float>();
        const bool isInt = &type == &base::TypeOf<int>();
        if (isFloat || isInt) {
            const base::RangeAttribute* range = field.attributes.Find<base::RangeAttribute>();
            // Without a RangeAttribute the slider runs from 0 to 1.
            const float low = range ? range->min : 0.0f;
            const float high = range ? range->max : 1.0f;
            const Ref<engine::elements::Slider> slider = factory.GetSlider(field.name, low, high, low);
            factory.Add(*slider);
            slider->ValueChanged += {this, [component, &field, isInt](const ChangeEvent<float>& change) {
                                         const base::Instance target = Locate(component, field);
                                         if (!target)
                                             return;
                                         // The slider delivers floats. For an int the fraction is
                                         // cut off, so 2.9 stores 2. Writing through the wrong
                                         // pointer type would corrupt the field, hence the flag
                                         // captured from the type check.
                                         if (isInt)
                                             *static_cast<int*>(target.address) = static_cast<int>(change.newValue);
                                         else
                                             *static_cast<float*>(target.address) = change.newValue;
                                     }};
        } else if (&type == &base::TypeOf<bool>()) {
            Add::AddToggle(factory, field.name, *static_cast<bool*>(value.address),
                           {this, [component, &field](bool on) {
                                if (const base::Instance target = Locate(component, field))
                                    *static_cast<bool*>(target.address) = on;
                            }});
        } else {
            // The text is taken once and does not follow later changes of the field.
            Add::AddLabel(factory, fmt::format("{}: {}", field.name, ValueText(value)));
        }
    });
    std::vector<std::pair<const base::Method*, void*>> methods;
    CollectMethods(*self.type, self.address, methods);
    for (const auto& [method, owner] : methods) {
        Add::AddButton(factory, method->name,
                       {this, [component, method, owner] {
                            // The owner pointer leads into the component, so it may be used only
                            // while the handle still holds. The call passes an empty JSON value
                            // because CollectMethods kept just the methods without an argument.
                            if (!component)
                                return base::LogWarning("[BasicInspector] The component of {} no longer exists",
                                                        method->name);
                            method->call(owner, base::Json());
                        }});
    }
}

} // namespace Halvern::TesterGUI
