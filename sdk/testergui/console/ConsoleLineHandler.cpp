#include "sdk/testergui/console/ConsoleLineHandler.h"

#include "base/text/Text.h"
#include "engine/ui/elements/Controls.h"
#include "sdk/core/logging/Log.h"
#include "sdk/testergui/Styles.h"

namespace Halvern::TesterGUI::Output {

using Styles::UIStyles;

namespace {

base::Color ToColor(const Configuration::ConfigColor& color) {
    return {color.r, color.g, color.b, color.a};
}

} // namespace

Ref<engine::elements::Element> ConsoleLineHandler::MakeItem() const {
    const Ref<engine::elements::Label> row = engine::elements::Element::Create<engine::elements::Label>();
    row->AddClass(UIStyles::consoleLine);
    return row;
}

void ConsoleLineHandler::BindItem(engine::elements::Element& element, int index) const {
    const int count = buffer ? buffer->Count() : 0;
    if (index >= count) {
        Log::ErrorFormat("requested index {0} is larger than {1}", index, count);
        return;
    }
    auto* label = dynamic_cast<engine::elements::Label*>(&element);
    if (!label || index < 0)
        return;
    const ConsoleMessage& message = (*buffer)[index];
    label->SetText(LineText(message));
    label->SetTextColor(LineColor(message));
}

std::string ConsoleLineHandler::LineText(const ConsoleMessage& message) const {
    std::string text;
    if (settings.useMessageZoom) {
        // By characters, so that a window never starts or ends inside one.
        const std::u32string characters = base::Decode(message.message);
        const std::size_t length = characters.size();
        const std::size_t start = std::min(std::size_t(std::max(settings.zoomStart, 0)), length);
        const std::size_t shown = std::min(length - start, std::size_t(std::max(settings.zoomLength, 0)));
        text = "〖  " + base::Encode(std::u32string_view(characters).substr(start, shown)) + " 〗";
    } else if (settings.maxMessageLen >= 0 &&
               base::CharacterCount(message.message) > std::size_t(settings.maxMessageLen)) {
        text = base::FirstCharacters(message.message, std::size_t(settings.maxMessageLen)) + " (log trimmed)";
    } else {
        text = message.message;
    }
    if (settings.lineNumbers)
        text = std::to_string(message.sequenceNumber) + " " + text;
    return text;
}

base::Color ConsoleLineHandler::LineColor(const ConsoleMessage& message) const {
    if (settings.enableColorFiltering) {
        const std::string text = settings.caseInsensitive ? base::ToLower(message.message) : message.message;
        for (const Configuration::ColorFilterConfiguration& preset : settings.settings.colorFilters) {
            if (!preset.enabled)
                continue;
            const std::string wanted =
                settings.caseInsensitive ? base::ToLower(preset.filterString) : preset.filterString;
            if (text.find(wanted) != std::string::npos)
                return ToColor(preset.color);
        }
        return UIStyles::dimColor;
    }
    switch (message.type) {
    case LogType::Warning:
        return UIStyles::warningColor;
    case LogType::Error:
        return UIStyles::errorColor;
    case LogType::Exception:
        return UIStyles::exceptionColor;
    default:
        return UIStyles::normalColor;
    }
}

} // namespace Halvern::TesterGUI::Output
