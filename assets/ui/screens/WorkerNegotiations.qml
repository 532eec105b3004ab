import QtQuick
import Controls

// Stands at the side, next to the candidate.
View {
    id: root
    z: Theme.zScreen
    blocksTouches: true

    component Term: Card {
        id: term
        property string captionKey
        default property alias content: value.data

        width: 488
        height: 64

        Label { x: 20; width: 270; height: parent.height; align: Text.AlignLeft; textKey: term.captionKey; color: Theme.inkSoft }
        Item { id: value; anchors { fill: parent; leftMargin: 300; rightMargin: 20 } }
    }
    component Value: Label {
        anchors.fill: parent
        align: Text.AlignRight
        size: Theme.textLarge
    }

    Panel {
        anchors { right: parent.right; verticalCenter: parent.verticalCenter; verticalCenterOffset: 30 }
        anchors.rightMargin: 2 * Theme.margin - 80 * (1 - root.progress)
        width: 544
        height: 540

        Slab {
            anchors.horizontalCenter: parent.horizontalCenter
            y: -34
            width: 360
            height: 84
            radius: 26
            tone: Theme.blue

            Label { objectName: "workerName"; anchors.fill: parent; size: Theme.textTitle; outlined: true }
        }
        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 60
            spacing: 12

            Label { width: 488; textKey: "UI_WORKER_CASHIER"; color: Theme.inkSoft }
            Term { captionKey: "UI_WORKER_HOURS"; Value { objectName: "workTime" } }
            Term { captionKey: "UI_WORKER_SALARY"; Value { objectName: "salary"; color: Theme.green } }
            Term { captionKey: "UI_WORKER_FEE"; Value { objectName: "premiumPrice" } }
            Row {
                spacing: 12

                IconButton { objectName: "minus"; icon: "minus" }
                Slider { objectName: "slider"; width: 312 }
                IconButton { objectName: "plus"; icon: "plus" }
            }
        }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.margin }
            spacing: Theme.gap

            Button { objectName: "reject"; width: 236; look: "danger"; textKey: "UI_WORKER_REJECT" }
            Button { objectName: "hire"; width: 236; textKey: "UI_WORKER_HIRE" }
        }
    }
}
