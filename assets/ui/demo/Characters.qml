import QtQuick
import Controls

Item {
    anchors.fill: parent

    Row {
        anchors { top: parent.top; horizontalCenter: parent.horizontalCenter; topMargin: 24 }
        spacing: 16

        IconButton { objectName: "previous"; icon: "left" }
        DropDown { objectName: "animations" }
        IconButton { objectName: "next"; icon: "right" }
        DropDown { objectName: "accessories"; options: ["Empty hands", "Bags", "Cash"] }
        IconButton { objectName: "raise"; icon: "plus" }
        IconButton { objectName: "lower"; icon: "minus" }
        IconButton { objectName: "turn"; icon: "look" }
    }

    Label {
        objectName: "animationName"
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter; bottomMargin: 32 }
        size: Theme.textHuge
    }
}
