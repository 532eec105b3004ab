import QtQuick

Toggle {
    id: root
    implicitWidth: 52
    implicitHeight: 52

    Rectangle {
        anchors.fill: parent
        radius: 14
        color: !root.enabled ? Theme.grey : root.checked ? Theme.green : root.pressed ? Theme.well : Theme.card
        border { width: 3; color: Qt.darker(color, 1.25) }

        Icon { anchors.centerIn: parent; name: "check"; size: 36; visible: root.checked }
    }
}
