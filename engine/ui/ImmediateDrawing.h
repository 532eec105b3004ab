#pragma once

#include "base/Event.h"
#include "base/math/Color.h"
#include "engine/render/Bitmap.h"

#include <string>
#include <vector>

namespace engine {

/// A rectangle in window pixels, from the top left corner, y down.
struct PixelRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    bool operator==(const PixelRect&) const = default;
};

/// Pictures and text over everything else on the screen, drawn anew every frame by whoever listens to Pass. Nothing
/// stays from one frame to the next, and while nobody listens the pass costs nothing.
class ImmediateDrawing {
public:
    /// What one call drew.
    struct Item {
        PixelRect rect;
        Bitmap picture;            ///< Stretched over the rectangle; empty for text.
        bool pointFiltered = true; ///< Each pixel a sharp block, rather than blended with its neighbours.
        std::string text;          ///< From the top left corner of the rectangle, cut at its edges.
        int fontSize = 0;          ///< In pixels.
        base::Color color;
    };

    /// Raised once a frame, after the frame's work and before its picture.
    static base::Event<>& Pass();
    /// Only during the pass.
    static void DrawPicture(const Bitmap& picture, PixelRect rect, bool pointFiltered = true);
    static void DrawText(std::string text, PixelRect rect, int fontSize, base::Color color);

    /// What the last pass drew, in order.
    static const std::vector<Item>& Items();

    /// Runs the pass and shows what it drew. The frame loop calls it.
    static void Run();
};

} // namespace engine
