#pragma once

#include <string_view>

namespace engine {

/// The family of the game's text: the installed Quicksand, whose bold 4 is given the side bearings of the other
/// figures. As installed, that 4 stands a space apart from its neighbours ("$15 4.91").
inline constexpr std::string_view TextFamily = "Quicksand Even";

/// Makes `TextFamily` known to the toolkit. Call it once the toolkit's application exists, before any text is laid
/// out; it does nothing when the installed fonts are missing, and text then falls back as for any missing font.
void InstallTypefaces();

} // namespace engine
