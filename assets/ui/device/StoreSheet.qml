import QtQuick
import Controls

// The phone's own store, so it is plain and not translated. It only says where it would have gone.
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
        height: 400
        radius: 28
        color: Theme.card

        Column {
            x: 40
            y: 28
            width: parent.width - 80
            spacing: 22

            Label { text: "Test store"; color: Theme.inkSoft }
            Rectangle { width: parent.width; height: 2; color: Theme.line }
            Label {
                objectName: "address"
                width: parent.width
                height: 56
                align: Text.AlignLeft
                size: 24
            }
            Rectangle {
                width: parent.width
                height: 56
                radius: 12
                color: Theme.well

                Label { anchors.centerIn: parent; text: "This is a test store. Nothing was opened."; size: 24 }
            }
            Button { objectName: "close"; width: parent.width; text: "Back to the game" }
        }
    }
}
