import QtQuick
import Controls

Dialog {
    titleKey: "UI_TASKS"
    tone: Theme.orange
    panelWidth: 1000
    panelHeight: 590

    Item {
        objectName: "content"
        anchors { fill: parent; topMargin: -10; bottomMargin: -10 }

        Row { objectName: "tabs"; spacing: 10 }
        ScrollView {
            anchors { fill: parent; topMargin: 74; bottomMargin: 82 }

            Column { objectName: "rows"; spacing: 10 }
        }
        Label { objectName: "countdown"; anchors { bottom: parent.bottom; left: parent.left } width: 480; height: 70; align: Text.AlignLeft; color: Theme.inkSoft }
        Button {
            objectName: "newQuests"
            anchors { bottom: parent.bottom; right: parent.right }
            width: 360
            height: 70
            look: "premium"

            Label { objectName: "newQuestsText"; anchors { fill: parent; leftMargin: 16; rightMargin: 62 } size: 28; color: "white" }
            Picture { x: Theme.start(parent.width - 62, width, parent.width, LayoutMirroring.enabled); y: 12; width: 40; height: 40; picture: "ui/sprites/1" }
        }
    }
}
