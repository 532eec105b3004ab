/*
 * Run empties the item list, raises the pass so that listeners refill it through the two draw
 * calls, and then asks a layer above the window's content to repaint. Qt paints later, from the
 * same list, so the items have to stay until the next pass clears them.
 */
#include "engine/ui/ImmediateDrawing.h"

#include "base/ProcessState.h"
#include "engine/scene/Application.h"
#include "engine/ui/qt/Stage.h"

#include <QPainter>
#include <QQuickPaintedItem>
#include <QQuickWindow>

namespace engine {
namespace {

struct Drawing {
    base::Event<> pass;
    std::vector<ImmediateDrawing::Item> items;
};

base::ProcessState<Drawing> drawing;

/// Paints the last pass over the screens, in window pixels.
class Layer : public QQuickPaintedItem {
public:
    explicit Layer(QQuickItem* parent) : QQuickPaintedItem(parent) { setZ(1e6); }

    /// It outlives a restart of the program, and may still show what the last pass before it drew.
    bool shows = false;

    void paint(QPainter* painter) override {
        for (const ImmediateDrawing::Item& item : drawing->items) {
            const QRectF rect(item.rect.x, item.rect.y, item.rect.width, item.rect.height);
            if (item.text.empty()) {
                const Bitmap& picture = item.picture;
                // Wraps the item's pixels without copying them, which is enough because the image
                // is gone before the list can change.
                const QImage image(picture.rgba.data(), picture.width, picture.height, picture.width * 4,
                                   QImage::Format_RGBA8888);
                painter->setRenderHint(QPainter::SmoothPixmapTransform, !item.pointFiltered);
                painter->drawImage(rect, image);
                continue;
            }
            QFont font = painter->font();
            // QFont does not accept a pixel size below 1.
            font.setPixelSize(std::max(item.fontSize, 1));
            painter->setFont(font);
            const base::Color c = item.color;
            painter->setPen(QColor::fromRgbF(c.r, c.g, c.b, std::clamp(c.a, 0.0f, 1.0f)));
            painter->drawText(rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                              QString::fromStdString(item.text));
        }
    }
};

QPointer<Layer> layer;

Layer* FindLayer() {
    // Made on first use once the stage is open, and again if Qt has deleted the old one, which
    // empties the QPointer. Without a stage the result is null.
    if (!layer && Stage::IsOpen())
        layer = new Layer(Stage::Get().Window().contentItem());
    return layer;
}

} // namespace

base::Event<>& ImmediateDrawing::Pass() {
    return drawing->pass;
}

void ImmediateDrawing::DrawPicture(const Bitmap& picture, PixelRect rect, bool pointFiltered) {
    drawing->items.push_back({rect, picture, pointFiltered, {}, 0, {}});
}

void ImmediateDrawing::DrawText(std::string text, PixelRect rect, int fontSize, base::Color color) {
    // Layer::paint takes an item with empty text for a picture, so an empty string must not get
    // into the list.
    if (!text.empty())
        drawing->items.push_back({rect, {}, true, std::move(text), fontSize, color});
}

const std::vector<ImmediateDrawing::Item>& ImmediateDrawing::Items() {
    return drawing->items;
}

void ImmediateDrawing::Run() {
    Drawing& state = *drawing;
    // After the last listener leaves, one more pass is needed to repaint the layer with nothing on
    // it. That pass clears the flag, and later frames return here.
    if (state.pass.IsEmpty() && state.items.empty() && !(layer && layer->shows))
        return;
    state.items.clear();
    base::CallAndLog([&] { state.pass(); });
    if (Layer* shown = FindLayer()) {
        shown->shows = !state.items.empty();
        shown->setSize(QSizeF(Application::ScreenWidth(), Application::ScreenHeight()));
        shown->update();
    }
}

} // namespace engine
