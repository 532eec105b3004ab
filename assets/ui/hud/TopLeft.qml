import QtQuick
import Controls

Item {
    anchors.fill: parent
    z: Theme.zHud

    IconButton {
        objectName: "quests"
        visible: false
        // Over the tutorial's panel, which keeps the left in every language, so that the two read as one column.
        x: 20
        y: 90
        look: "premium"
        icon: "quests"

        Badge { objectName: "questsDot"; visible: false }
    }
}
