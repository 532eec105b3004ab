/*
 * Instantiates a layout and walks its item tree, pairing items with scene objects. Load picks the
 * parent item and creates the root; Adopt gives one item its widget; AdoptBelow looks for named
 * items further down and hands them back to Adopt. The two recurse into each other, so a parent's
 * widget is attached and loaded before its children are made.
 */
#include "engine/ui/qt/LayoutLoader.h"

#include "base/Json.h"
#include "base/types/Type.h"
#include "engine/ui/qt/Stage.h"
#include "engine/ui/qt/WidgetItem.h"

#include <private/qquickitem_p.h>

namespace engine {

namespace {

std::unique_ptr<Widget> CreateWidget(const QQuickItem& item) {
    const std::string kind = item.property("widgetKind").toString().toStdString();
    if (kind.empty())
        return std::make_unique<Widget>();
    const base::Type* type = base::FindType(kind);
    std::unique_ptr<base::Tracked> created = type && type->createTracked ? type->createTracked() : nullptr;
    // Until the cast has proved the type, `created` keeps ownership, so the throw frees an object
    // of the wrong kind.
    if (!dynamic_cast<Widget*>(created.get()))
        throw base::FormatError(fmt::format("there is no widget of kind \"{}\"", kind));
    return std::unique_ptr<Widget>(static_cast<Widget*>(created.release()));
}

} // namespace

void LayoutLoader::Load(SceneObject& object, const std::string& path) {
    if (object.Get<Widget>())
        throw base::FormatError("the object is a widget already; give the layout a child of its own");
    const Ref<Widget> host = object.GetInParent<Widget>();
    // Layer 0 counts as not chosen, and gives way to the host's layer.
    if (host && object.Layer() == 0)
        object.SetLayer(host->Object().Layer());
    Stage& stage = Stage::Get();
    Adopt(object, *stage.Create(path, host ? host->Item().Container() : stage.Canvas()), host);
}

void LayoutLoader::Adopt(SceneObject& object, QQuickItem& item, Ref<Widget> host) {
    // Reads the item's own flag, because isVisible() is also false under a hidden parent, and the
    // parent was hidden by this same method.
    if (!QQuickItemPrivate::get(&item)->explicitVisible)
        object.SetActive(false);
    if (const QVariant layer = item.property("sceneLayer"); layer.isValid())
        object.SetLayer(layer.toInt());
    item.setVisible(false);

    std::unique_ptr<Widget> created = CreateWidget(item);
    Widget& widget = *created;
    // Item and host are filled in before Attach and OnLoaded, so both find a complete widget.
    widget.item = std::make_unique<WidgetItem>(widget, item);
    widget.host = host;
    object.Attach(std::move(created));
    widget.OnLoaded();
    AdoptBelow(item, widget);
}

void LayoutLoader::AdoptBelow(QQuickItem& item, Widget& host) {
    for (QQuickItem* child : item.childItems()) {
        if (child->objectName().isEmpty()) {
            // An unnamed item gets no object, but its named descendants still do: "ok" inside an
            // unnamed row becomes a child of the row's nearest named ancestor.
            AdoptBelow(*child, host);
            continue;
        }
        const Ref<SceneObject> object = SceneObject::Create(child->objectName().toStdString(), host.Object());
        // Set before Adopt, so that the item's own `sceneLayer` can override it.
        object->SetLayer(host.Object().Layer());
        Adopt(*object, *child, host);
    }
}

} // namespace engine
