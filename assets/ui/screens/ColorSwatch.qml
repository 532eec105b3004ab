import QtQuick
import Controls

Button {
    width: 88
    height: 92

    Rectangle {
        objectName: "frame"
        anchors { fill: parent; margins: -7; bottomMargin: -13 }
        radius: 24
        color: "transparent"
        border { width: 5; color: Theme.ink }
    }
}
