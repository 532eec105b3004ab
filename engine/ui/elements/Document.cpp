/*
 * Builds a tree of elements from a JSON layout when the document is enabled and takes it down when
 * it is disabled or destroyed. Layout, styles and settings are held by the document, so they
 * outlast the tree. New styles and settings reach a standing tree at once, while a new layout is
 * only stored until the next Build. Each build drops the old tree first, and elements marked as
 * kept are parked instead of destroyed with it.
 */
#include "engine/ui/elements/Document.h"

#include "base/Errors.h"
#include "base/types/Type.h"
#include "engine/ui/elements/Controls.h"
#include "engine/ui/elements/ListView.h"

namespace engine::elements {

namespace {

/// The top of a document's tree.
class DocumentRoot : public Element {
public:
    static constexpr const char* LayoutName = "Root";
};

// Creates the children of a node in list order, each with its whole subtree before the next. The
// path grows with the depth, so an error names its place: the second child of the first one is
// "layout/children/0/children/1".
void BuildChildren(Element& parent, const base::Json& node, const std::string& path) {
    const base::Json* children = node.Find("children");
    // A node without the key is a leaf, not an error.
    if (!children)
        return;
    if (!children->IsArray())
        throw base::FormatError(path + "/children: not a list");
    int index = 0;
    for (const base::Json& child : children->AsArray()) {
        const std::string place = fmt::format("{}/children/{}", path, index++);
        if (!child.IsObject())
            throw base::FormatError(place + ": not an object");
        const base::Json* type = child.Find("type");
        const base::Json* name = child.Find("name");
        Ref<Element> element;
        try {
            // A child without a type is a plain Element, and one without a name gets an empty
            // name.
            element = CreateElementOfKind(type ? type->AsText() : "Element", name ? name->AsText() : "");
            parent.Add(*element);
            if (const base::Json* classes = child.Find("classes")) {
                for (const base::Json& each : classes->AsArray())
                    element->AddClass(each.AsText());
            }
            if (const base::Json* style = child.Find("style")) {
                for (const auto& [property, value] : style->AsObject())
                    element->SetStyle(property, value);
            }
            // Labels, buttons and foldouts have their own setters. For other kinds the text goes
            // to the widget's "text" property, which for a toggle is its caption; a widget that
            // declares no such property makes this throw.
            if (const base::Json* text = child.Find("text")) {
                if (const Ref<Label> label = element.As<Label>())
                    label->SetText(text->AsText());
                else if (const Ref<Button> button = element.As<Button>())
                    button->SetText(text->AsText());
                else if (const Ref<Foldout> foldout = element.As<Foldout>())
                    foldout->SetText(text->AsText());
                else
                    element->Widget().SetProperty("text", text->AsText());
            }
        } catch (const base::FormatError& error) {
            throw base::FormatError(place + ": " + error.what());
        } catch (const base::ArgumentError& error) {
            // Bad arguments, too, leave as a FormatError with the place, so a caller has one type
            // to catch for a faulty layout.
            throw base::FormatError(place + ": " + error.what());
        }
        // Outside the try block, because errors from further down already carry their full path
        // and would get a second one here.
        BuildChildren(*element, child, place);
    }
}

} // namespace

// The built-in kinds are compared first, so a registered type of the same name cannot replace
// them.
Ref<Element> CreateElementOfKind(std::string_view kind, std::string name) {
    if (kind == "Element")
        return Element::Create(std::move(name));
    if (kind == "Label")
        return Element::Create<Label>(std::move(name));
    if (kind == "Button")
        return Element::Create<Button>(std::move(name));
    if (kind == "Toggle")
        return Element::Create<Toggle>(std::move(name));
    if (kind == "Slider")
        return Element::Create<Slider>(std::move(name));
    if (kind == "TextField")
        return Element::Create<TextField>(std::move(name));
    if (kind == "DropDown")
        return Element::Create<DropDown>(std::move(name));
    if (kind == "ScrollView")
        return Element::Create<ScrollView>(std::move(name));
    if (kind == "Foldout")
        return Element::Create<Foldout>(std::move(name));
    if (kind == "ListView")
        return Element::Create<ListView>(std::move(name));
    // Other modules add kinds of their own by registering an Element class under its full name.
    if (const base::Type* type = base::FindType(kind)) {
        // A registered type that yields no element falls through to the error below.
        if (const Ref<Element> made = Element::CreateOfType(*type, std::move(name)))
            return made;
    }
    throw base::FormatError(fmt::format("there is no element of kind \"{}\"", kind));
}

PanelSettings PanelSettings::FromJson(const base::Json& json) {
    PanelSettings read;
    if (const base::Json* name = json.Find("name"))
        read.name = name->AsText();
    if (const base::Json* order = json.Find("sortingOrder"))
        read.sortingOrder = order->AsFloat();
    if (const base::Json* dpi = json.Find("referenceDpi"))
        read.referenceDpi = dpi->AsFloat();
    // Written as a negation so that NaN is refused as well. ApplySettings divides by this number.
    if (!(read.referenceDpi > 0))
        throw base::FormatError("referenceDpi: must be above 0");
    return read;
}

void Document::SetLayout(base::Json value) {
    if (!value.IsObject())
        throw base::FormatError("a layout is an object with \"children\"");
    layout = std::move(value);
}

void Document::SetStyles(std::shared_ptr<const StyleSheet> sheet) {
    styles = std::move(sheet);
    if (root)
        root->ApplyStylesBelowAll();
}

void Document::SetSettings(const PanelSettings& value) {
    settings = value;
    ApplySettings();
}

// Creates default settings if there are none. A dpi that is not above 0 leaves the reference as it
// was, but the settings are still applied.
void Document::SetReferenceDpi(float dpi) {
    if (!settings)
        settings.emplace();
    if (dpi > 0)
        settings->referenceDpi = dpi;
    ApplySettings();
}

void Document::ApplySettings() {
    // Settings given before the tree exists wait here until Build calls again with a root. Without
    // settings the root keeps its own order and scale.
    if (!root || !settings)
        return;
    root->Widget().SetProperty("sortingOrder", settings->sortingOrder);
    // A reference dpi of twice BaseDpi gives a scale of 0.5.
    root->Widget().SetProperty("uiScale", PanelSettings::BaseDpi / settings->referenceDpi);
}

void Document::OnEnabled() {
    Build();
}

void Document::OnDisabled() {
    Drop();
}

void Document::OnDestroyed() {
    Drop();
}

void Document::Build() {
    Drop();
    const Ref<SceneObject> object = Element::MakeObject("root", DocumentRoot::LayoutName);
    root = object->Add<DocumentRoot>();
    // The root is put together by hand rather than by Element::Create, so its OnBuilt is called
    // here.
    static_cast<Element&>(*root).OnBuilt();
    root->Object().SetParent(&Object(), false);
    ApplySettings();
    try {
        // A document without a layout still gets a bare root.
        if (!layout.IsNull())
            BuildChildren(*root, layout, "layout");
    } catch (...) {
        // Half a tree would pass for a shown document.
        Drop();
        // The caller gets the original error, and the document is left without a root.
        throw;
    }
}

void Document::Drop() {
    if (!root)
        return;
    // The root is cleared before anything is taken down, so a Drop that follows, as when a
    // document is disabled and then destroyed, finds nothing to do.
    const Ref<Element> dropped = std::exchange(root, nullptr);
    // Collected first and parked afterwards, because parking takes elements out of the tree that
    // Visit is walking.
    std::vector<Ref<Element>> kept;
    dropped->Visit([&](Element& each) {
        if (each.IsKept() && &each != dropped.Get())
            kept.push_back(&each);
        return false;
    });
    // Must come before Destroy, which would take the kept elements along with the root.
    for (const Ref<Element>& each : kept)
        Element::Park(*each);
    dropped->Destroy();
}

} // namespace engine::elements
