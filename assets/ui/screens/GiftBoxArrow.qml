import QtQuick
import Controls

Item {
    anchors.fill: parent
    z: Theme.zHud

    component Pointer: Rectangle {
        property string side
        anchors { verticalCenter: parent.verticalCenter; verticalCenterOffset: 20; margins: Theme.margin }
        visible: false
        width: 132
        height: 72
        radius: 36
        color: Theme.orange
        border { color: "white"; width: 4 }

        Row {
            anchors.centerIn: parent
            layoutDirection: parent.side === "left" ? Qt.LeftToRight : Qt.RightToLeft

            Icon { name: parent.parent.side; size: 48 }
            Icon { name: "gift"; size: 48 }
        }
    }

    Pointer { objectName: "left"; side: "left"; anchors.left: parent.left }
    Pointer { objectName: "right"; side: "right"; anchors.right: parent.right }
}
