#pragma once

#include "base/math/Color.h"
#include "sdk/testergui/configuration/TesterGUIConfigNode.h"
#include "sdk/testergui/console/ConsoleMessage.h"

namespace engine::elements {
class Element;
}

namespace Halvern::TesterGUI::Output {

/// How the console draws its lines; the "Console" panel's controls change it.
struct ConsoleLineHandlerConfiguration {
    Configuration::ConsoleConfiguration settings;
    bool enableColorFiltering = false; ///< Colour lines by the presets rather than by their kind.
    bool lineNumbers = false;          ///< Each line starts with its number in the capture order.
    bool caseInsensitive = false;      ///< Filters and presets ignore case.
    bool invertFilter = false;         ///< Show the lines that match no filter.
    int maxMessageLen = 300;           ///< Characters shown of a line; below 0 all of them.
    bool useMessageZoom = false;       ///< Show a window of each line rather than its start.
    int zoomStart = 20;                ///< Character where the window starts.
    int zoomLength = 200;              ///< Characters in the window.
};

/// Makes and fills the console's rows. A row's text is made when it is bound, so a long line costs only what shows.
class ConsoleLineHandler {
public:
    explicit ConsoleLineHandler(const ConsoleLineHandlerConfiguration& settings) : settings(settings) {}

    /// An empty text label.
    Ref<engine::elements::Element> MakeItem() const;
    /// Shows line `index` of the store in a row that MakeItem made.
    void BindItem(engine::elements::Element& element, int index) const;
    void SetBuffer(const MessageList& store) { buffer = &store; }
    const MessageList* Buffer() const { return buffer; }

    /// The text a row shows for the message.
    std::string LineText(const ConsoleMessage& message) const;
    base::Color LineColor(const ConsoleMessage& message) const;

private:
    const ConsoleLineHandlerConfiguration& settings;
    const MessageList* buffer = nullptr;
};

} // namespace Halvern::TesterGUI::Output
