import QtQuick

Toggle {
    id: root
    implicitWidth: 104
    implicitHeight: 56

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: root.checked && root.enabled ? Theme.green : Theme.grey
        border { width: 3; color: Qt.darker(color, 1.2) }

        Rectangle {
            x: Theme.start(root.checked ? root.width - width - 7 : 7, width, root.width, LayoutMirroring.enabled)
            y: 7
            width: root.height - 14
            height: width
            radius: width / 2
            color: root.pressed ? Theme.well : "white"

            Behavior on x { NumberAnimation { duration: 110; easing.type: Easing.OutQuad } }
        }
    }
}
