#pragma once

#include <string>

namespace engine {

/// Readies every part of the engine. Set the clock's source and the seed first, and load a scene afterwards.
void StartEngine(const std::string& dataFolder);

/// Names the string table that the `textKey`s of layouts refer to.
void TranslateLayoutsFrom(const std::string& table);

/// One frame of everything but drawing.
void RunFrame();

/// Ends the program as closing its window does: focus loss, quit, then every object goes.
void QuitEngine();

/// Drops everything that is in memory, without warning, so that StartEngine can begin again from what is on disk.
void ResetEngine();

} // namespace engine
