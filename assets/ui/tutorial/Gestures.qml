import QtQuick
import Controls

// Marks the two halves of the screen, and lets touches through to the controls beneath.
View {
    id: root
    z: Theme.zHud

    component Half: Rectangle {
        id: half
        property alias icon: symbol.name
        property alias textKey: caption.textKey
        property real swing: 0

        y: 100
        width: root.width / 2 - 1.5 * Theme.margin
        height: root.height - y - Theme.margin
        radius: 28
        color: "#80142240"
        border { width: 3; color: "#b3ffffff" }

        NumberAnimation on swing { running: root.visible && root.progress > 0; from: 0; to: 2 * Math.PI; duration: 1800; loops: Animation.Infinite }

        Icon { id: symbol; anchors { centerIn: parent; verticalCenterOffset: -110 } size: 120 }
        Label { id: caption; anchors.centerIn: parent; width: parent.width - 48; size: Theme.textLarge; outlined: true }
        Picture {
            anchors { centerIn: parent; verticalCenterOffset: 110; horizontalCenterOffset: 60 * Math.sin(half.swing) }
            visible: !done.visible
            width: 96
            height: 96
            picture: "ui/art/hand"
        }
        Rectangle {
            id: done
            objectName: "checkmark"
            anchors { centerIn: parent; verticalCenterOffset: 110 }
            width: 104
            height: 104
            radius: 52
            color: Theme.green

            Icon { anchors.centerIn: parent; name: "check"; size: 68 }
        }
    }

    Half { objectName: "move"; x: Theme.margin; icon: "move"; textKey: "TUTORIAL_MOVE" }
    Half { objectName: "look"; x: (root.width + Theme.margin) / 2; icon: "look"; textKey: "TUTORIAL_LOOK" }
}
