import QtQuick
import Controls

View {
    id: root
    z: Theme.zHud

    Slab {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 150 + 30 * root.progress
        width: notice.width + 56
        height: 80
        tone: Theme.orange

        Row {
            id: notice
            anchors.centerIn: parent
            spacing: 12

            Icon { name: "gift"; size: 48; anchors.verticalCenter: parent.verticalCenter }
            Label {
                anchors.verticalCenter: parent.verticalCenter
                textKey: "UI_GIFT_BOX_READY"
                size: Theme.textLarge
                outlined: true
                outlineColor: Qt.darker(Theme.orange, 1.35)
            }
        }
    }
}
