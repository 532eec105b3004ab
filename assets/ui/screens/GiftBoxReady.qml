import QtQuick
import Controls

View {
    id: root
    z: Theme.zHud

    // Set while the player stands at a till. The customer being served stands in the middle of that view, with the
    // till's screen to its left and the goods below, so the notice then keeps to the right, over the shelves behind.
    property bool atTill: false

    Slab {
        objectName: "notice"
        x: root.atTill ? parent.width - width - 24 : (parent.width - width) / 2
        y: (root.atTill ? 170 : 150) + 30 * root.progress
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
