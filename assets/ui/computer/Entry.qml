import QtQuick
import Controls

// A card of a Page.
Card {
    width: parent?.cellWidth ?? 320
}
