import QtQuick
import Controls

// A page of cards, as many to a row as fit.
View {
    id: root
    property int cardWidth: 320 // At least.
    property int headerHeight: 0
    property alias cards: entries.data

    duration: 0

    ScrollView {
        objectName: "list"
        anchors { fill: parent; topMargin: root.headerHeight }

        Flow {
            id: entries
            objectName: "entries"
            readonly property int columns: Math.max(1, Math.floor((width + spacing) / (root.cardWidth + spacing)))
            readonly property int cellWidth: Math.floor((width + spacing) / columns) - spacing

            width: parent.width - 12
            topPadding: 8
            spacing: 12
        }
    }
}
