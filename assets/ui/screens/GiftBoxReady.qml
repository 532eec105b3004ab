import QtQuick
import Controls

View {
    id: root
    z: Theme.zHud

    // Set while the player stands at a till. The customer being served stands in the middle of that view, with the
    // till's screen to its left and the goods below, so the notice then keeps to the right, over the shelves behind,
    // between the delivery banner and the actions, and slides in by less.
    property bool atTill: false
    // The head of a customer in a brimmed hat reaches a tenth of the width right of the middle, or on a tall screen a
    // sixth of the height.
    readonly property real tillRoom: width / 2 - Math.max(0.1 * width, 0.17 * height) - 48

    Slab {
        objectName: "notice"
        x: root.atTill ? parent.width - width - 24 : (parent.width - width) / 2
        y: 150 + (root.atTill ? 10 : 30) * root.progress
        width: notice.width + 56
        height: 80
        tone: Theme.orange

        Row {
            id: notice
            anchors.centerIn: parent
            spacing: 12

            Icon { name: "gift"; size: 48; anchors.verticalCenter: parent.verticalCenter }
            Label {
                id: words
                anchors.verticalCenter: parent.verticalCenter
                width: root.atTill ? Math.min(implicitWidth, root.tillRoom - 24 - 56 - 60) : implicitWidth
                textKey: "UI_GIFT_BOX_READY"
                size: Theme.textLarge
                outlined: true
                outlineColor: Qt.darker(Theme.orange, 1.35)
            }
        }
    }
}
