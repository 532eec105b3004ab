#pragma once

#include "tools/bake/baking/script/Script.h"

#include <QFont>
#include <QImage>

namespace bake {

class Wording;

/// The font of a face of pictures ("bold", "round", "script" or "emoji") for that text; a plain font for another name.
QFont PictureFont(std::string_view face, const QString& text);
/// The pixels that a `picture` statement comes to.
QSize PictureSize(const Command& picture);
/// Draws a `picture` statement, or one picture of an `animation`, on a clear background. `options` are those the
/// statement may have; `wording` gives the texts written as string keys.
QImage Paint(const Command& picture, std::string_view options = "atlas zoom", const Wording* wording = nullptr);
void SavePng(const QImage& image, const std::filesystem::path& file);

} // namespace bake
