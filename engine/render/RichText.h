#pragma once

#include <functional>
#include <string>

namespace engine {

/// Turns line breaks, <b>, <i>, <color=red> or <color=#ff8800>, and <sprite index=1> or <sprite=1> into simple HTML.
/// Tags may be left open. Anything else is shown as written, so a name that the player typed brings no markup in.
/// The function gives the HTML for a sprite.
std::string RichTextToHtml(std::string_view text, const std::function<std::string(int index)>& sprite);

} // namespace engine
