#pragma once

#include <string_view>

namespace engine {

/// The family of the game's text: the installed Quicksand, whose bold 4 is given the side bearings of the other
/// figures. As installed, that 4 stands a space apart from its neighbours ("$15 4.91").
inline constexpr std::string_view TextFamily = "Quicksand Even";
/// The one family of Arabic letters, on the screens, on signs drawn at run time and in baked pictures alike, so that a
/// word is joined the same way wherever it is read. Display faces with their own Arabic letters do not join lam and
/// alef readably.
inline constexpr std::string_view ArabicFamily = "Noto Sans Arabic";

/// Makes `TextFamily` known to the toolkit. Call it once the toolkit's application exists, before any text is laid
/// out; it does nothing when the installed fonts are missing, and text then falls back as for any missing font.
void InstallTypefaces();

} // namespace engine
