import QtQuick
import Controls

Item {
    z: Theme.zHud

    IconButton {
        objectName: "quests"
        visible: false
        x: 20
        y: 90
        look: "premium"
        icon: "quests"

        Badge { objectName: "questsDot"; visible: false }
    }
}
