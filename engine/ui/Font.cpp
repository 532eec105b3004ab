#include "engine/ui/Font.h"

#include "engine/ui/qt/Stage.h"

#include <QRawFont>

namespace engine {

bool Font::HasCharacter(char32_t character) const {
    Stage::Get(); // The toolkit knows no fonts until it has started.
    return QRawFont::fromFont(QFont(QString::fromStdString(family))).supportsCharacter(uint(character));
}

} // namespace engine
