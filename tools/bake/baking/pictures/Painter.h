#pragma once

#include "tools/bake/baking/script/Script.h"

#include <QImage>

namespace bake {

/// The pixels that a `picture` statement comes to.
QSize PictureSize(const Command& picture);
/// Draws a `picture` statement on a clear background.
QImage Paint(const Command& picture);
void SavePng(const QImage& image, const std::filesystem::path& file);

} // namespace bake
