#pragma once

#include "engine/scene/Vocabulary.h"

#include <string>

namespace engine {

/// The 2D layer as a whole.
class UserInterface {
public:
    using Translator = std::function<std::string(const std::string& key)>;

    /// Supplies the texts that layouts name by key. Without one a key stands for itself.
    static void SetTranslator(Translator translator);
    /// Looks every key up again, after a change of language.
    static void RefreshTexts();

    /// Screen pixels to one layout unit.
    static float Scale();

    /// Moves the layouts' own animations on and settles their geometry. The last thing in a frame.
    static void FinishFrame();
};

/// Registers the widgets, and the "layout" setting of scene objects.
void RegisterUiTypes();

} // namespace engine
