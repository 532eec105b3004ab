import QtQuick
import Controls

// One app on a page that shows several.
TapArea {
    width: 220
    height: 370

    Rectangle { anchors.fill: parent; radius: 24; color: "#26ffffff" }
    Picture { objectName: "icon"; anchors { top: parent.top; topMargin: 14; horizontalCenter: parent.horizontalCenter } width: 160; height: 160 }
    Label {
        objectName: "name"
        anchors { top: parent.top; topMargin: 186; horizontalCenter: parent.horizontalCenter }
        width: parent.width - 20
        color: "white"
    }
    Label {
        objectName: "pitch"
        anchors { top: parent.top; topMargin: 222; horizontalCenter: parent.horizontalCenter }
        width: parent.width - 24
        size: Theme.textSmall
        color: "white"
        wrap: true
    }
    Pill {
        objectName: "installed"
        visible: false
        anchors { top: parent.top; right: parent.right; margins: 6 }
        width: 112
        height: 34
        color: "#2e9e5b"

        Label { anchors.centerIn: parent; text: "Installed"; size: Theme.textSmall; color: "white" }
    }
}
