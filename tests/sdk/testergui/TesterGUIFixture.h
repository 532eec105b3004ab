/*
 * Runs the tester GUI inside a test program and offers the gestures and lookups that its tests
 * share. The constructor registers the types, resets the test panel's static state, sets the
 * screen size and boots the core. After a Restart() a test calls Boot() itself.
 */
#pragma once

#include "engine/scene/Application.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/elements/Document.h"
#include "sdk/testergui/ElementFactoryExtensions.h"
#include "sdk/testergui/TesterGUIDocumentHandler.h"
#include "sdk/testergui/TesterGUIService.h"
#include "sdk/testergui/TesterGUITypes.h"
#include "tests/sdk/core/SdkProgram.h"

namespace Halvern::TesterGUI {

/// A panel whose content a test decides.
struct TestPanel : ITesterGUIFoldout {
    // Static because the panel is made from its registered class, so a test holds no instance to
    // set up; derived panels share it too.
    static inline std::function<void(IElementFactory&)> fill;
    static inline int fills = 0;

    std::string Name() const override { return "Test Panel"; }
    void FillContent(IElementFactory& factory) override {
        ++fills;
        if (fill)
            fill(factory);
        else
            ElementFactoryExtensions::AddLabel(factory, "something");
    }
};

/// The SDK core with the tester GUI and one test panel, started, on a portrait screen of 1000 x 2000.
class TesterGUIProgram : public test::SdkProgram {
public:
    explicit TesterGUIProgram(std::function<void(const ModuleTypes&)> more = {})
        : SdkProgram([more](const ModuleTypes& types) {
              RegisterTesterGUITypes();
              types.Class<TestPanel, ITesterGUIFoldout>("Test.TestPanel");
              // Calling an empty std::function throws, so the default argument must be skipped.
              if (more)
                  more(types);
          }) {
        TestPanel::fill = nullptr;
        TestPanel::fills = 0;
        SetScreenSize(1000, 2000);
        Boot();
    }

    void Boot() {
        Core::Initialize();
        Step(3);
    }

    // The result is null once the core has been deinitialized.
    static Ref<TesterGUIService> Service() { return Core::GetService<ITesterGUIService>().As<TesterGUIService>(); }

    /// One drag through the corners, finger held between them for a frame or two.
    void DragThrough(const std::vector<base::Vec2>& points) {
        // Needs at least one point. With n points the drag takes 2(n + 1) frames, so the six of
        // OpenByGesture() take 14.
        Press(points.front());
        Step(2);
        for (std::size_t i = 1; i < points.size(); ++i) {
            Move(points[i]);
            Step(2);
        }
        Release();
        Step(2);
    }
    void OpenByGesture() { DragThrough({{100, 1900}, {500, 1000}, {900, 1900}, {900, 100}, {100, 100}, {100, 1900}}); }

    // Gives null while no window is laid out, so tests also use it to ask whether something is
    // shown.
    static Ref<engine::elements::Element> Find(std::string_view name) {
        const Ref<engine::elements::Document> document = TesterGUIDocumentHandler::Instance()->Document();
        return document && document->Root() ? document->Root()->Query(name) : nullptr;
    }
};

} // namespace Halvern::TesterGUI
