import QtQuick
import Controls

// The phone's own sheet, so it is plain and not translated.
View {
    id: root

    z: Theme.zDevice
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
            x: 40
            y: 28
            width: parent.width - 80
            spacing: 22

            Label { text: "Test store"; color: Theme.inkSoft }
            Rectangle { width: parent.width; height: 2; color: Theme.line }
            Item {
                width: parent.width
                height: 80

                Picture { width: 80; height: 80; picture: "ui/art/storefront" }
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

                Label { anchors.centerIn: parent; text: "This is a test purchase. No money is charged."; size: 24 }
            }
            Row {
                spacing: Theme.margin

                Button { objectName: "cancel"; width: 240; look: "plain"; tone: Theme.well; text: "Cancel" }
                Button { objectName: "buy"; width: 416; text: "Buy" }
            }
        }
    }
}
