#pragma once

#include "sdk/core/Vocabulary.h"
#include "sdk/testergui/ITesterGUIFoldout.h"

#include <memory>

namespace engine {
class Component;
class SceneObject;
} // namespace engine

namespace Halvern::TesterGUI {

/// A live view of the scene: objects and their children, each object's components with their registered fields to
/// edit and their methods to call. An object's rows are made when its section is first opened.
class BasicInspectorFoldout : public base::Tracked, public ITesterGUIFoldout {
public:
    std::string Name() const override { return "Basic Inspector"; }
    void FillContent(IElementFactory& factory) override;

private:
    void AddObject(IElementFactory& factory, const Ref<engine::SceneObject>& object, const std::string& title);
    void FillObject(IElementFactory& factory, const Ref<engine::SceneObject>& object);
    void FillComponent(IElementFactory& factory, const Ref<engine::Component>& component);
};

} // namespace Halvern::TesterGUI
