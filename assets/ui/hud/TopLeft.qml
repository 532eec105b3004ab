import QtQuick
import Controls

Item {
    anchors.fill: parent
    z: Theme.zHud

    IconButton {
        objectName: "quests"
        visible: false
        x: Theme.start(20, width, parent.width, LayoutMirroring.enabled)
        y: 90
        look: "premium"
        icon: "quests"

        Badge { objectName: "questsDot"; visible: false }
    }
}
