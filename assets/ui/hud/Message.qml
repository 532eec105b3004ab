import QtQuick
import Controls

View {
    startsShown: true
    z: Theme.zScreen + 1

    Pill {
        objectName: "line"
        visible: false
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 28 }
        width: message.textWidth + 56
        height: message.height + 20

        Label { id: message; objectName: "message"; anchors.centerIn: parent; width: 760; wrap: true; color: "white" }
    }
}
