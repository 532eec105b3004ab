import QtQuick
import Controls

View {
    startsShown: true
    z: Theme.zScreen + 1

    // It keeps to the band at the bottom, and is never wider than the room between the two sticks.
    Pill {
        objectName: "line"
        visible: false
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 22 }
        width: message.textWidth + 56
        height: message.height + 20

        Label { id: message; objectName: "message"; anchors.centerIn: parent; width: 720; wrap: true; color: "white" }
    }
}
