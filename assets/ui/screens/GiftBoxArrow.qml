import QtQuick
import Controls

Item {
    anchors.fill: parent
    z: Theme.zHud
    // The pointers show which way to turn, so they keep their sides in every language, as the sticks do.
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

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

    // Below the tutorial's panel, which keeps the left too, and above the stick.
    Pointer { objectName: "left"; side: "left"; anchors { left: parent.left; verticalCenterOffset: 92 } }
    // Left of the action column, which stands at the right edge with the buttons for what the hands hold.
    Pointer { objectName: "right"; side: "right"; anchors { right: parent.right; rightMargin: 266 } }
}
