import QtQuick
import Controls

Dialog {
    titleKey: "UI_RATE_US_TITLE"
    tone: Theme.orange
    z: Theme.zDialog

    component Message: Label {
        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 84 }
        height: 150
        size: Theme.textLarge
        wrap: true
    }
    component Answer: Button {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: 300
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 8

        Repeater {
            model: 5
            Icon { name: "star"; size: 72; tint: Theme.yellow }
        }
    }
    Item {
        objectName: "havingFun"
        anchors.fill: parent

        Message { objectName: "question" }
        Answer { objectName: "no"; textKey: "UI_RATE_US_NO"; look: "secondary"; anchors.horizontalCenterOffset: -162 }
        Answer { objectName: "yes"; textKey: "UI_RATE_US_YES"; anchors.horizontalCenterOffset: 162 }
    }
    Item {
        objectName: "awesome"
        anchors.fill: parent
        visible: false

        Message { textKey: "UI_RATE_US_AWESOME" }
        Answer { objectName: "rate"; textKey: "UI_RATE_US_RATE" }
    }
    Item {
        objectName: "helpUs"
        anchors.fill: parent
        visible: false

        Message { textKey: "UI_RATE_US_HELP" }
        Answer { objectName: "support"; textKey: "UI_RATE_US_SUPPORT"; look: "secondary" }
    }
}
