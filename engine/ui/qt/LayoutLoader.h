#pragma once

#include "engine/ui/Widget.h"

class QQuickItem;

namespace engine {

/// Turns a layout into scene objects: its root becomes the object's widget, and each named item a child with its own.
class LayoutLoader {
public:
    static void Load(SceneObject& object, const std::string& path);

private:
    static void Adopt(SceneObject& object, QQuickItem& item, Ref<Widget> host);
    static void AdoptBelow(QQuickItem& item, Widget& host);
};

} // namespace engine
