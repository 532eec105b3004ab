import QtQuick
import Controls

// The phone's own sheet, plain and in the phone's language, whose words device/PurchaseSheet.json holds.
View {
    id: root
    property bool mirrored: false // The phone's language reads from the right.

    z: Theme.zDevice
    LayoutMirroring.enabled: mirrored
    LayoutMirroring.childrenInherit: true
    blocksTouches: true
    duration: 0.22

    Rectangle { anchors.fill: parent; color: "#99000000" }

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height - (height - radius) * (1 - Math.pow(1 - root.progress, 3))
        width: 760
        height: 420
        radius: 28
        color: Theme.card

        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 28
            width: parent.width - 80
            spacing: 22

            Label { objectName: "store"; anchors.left: parent.left; color: Theme.inkSoft }
            Rectangle { width: parent.width; height: 2; color: Theme.line }
            Item {
                width: parent.width
                height: 80

                Picture { anchors.left: parent.left; width: 80; height: 80; picture: "ui/art/storefront" }
                Label {
                    objectName: "title"
                    anchors { fill: parent; leftMargin: 100; rightMargin: 180 }
                    align: Text.AlignLeft
                    size: Theme.textLarge
                }
                Label {
                    objectName: "price"
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                    size: Theme.textTitle
                }
            }
            Rectangle {
                width: parent.width
                height: 56
                radius: 12
                color: Theme.well

                Label { objectName: "notice"; anchors.centerIn: parent; size: 24 }
            }
            Row {
                anchors.left: parent.left
                spacing: Theme.margin

                Button { objectName: "cancel"; width: 240; look: "plain"; tone: Theme.well }
                Button { objectName: "buy"; width: 416 }
            }
        }
    }
}
