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

        width: 408
        height: 64

        Label { x: Theme.start(20, width, parent.width, LayoutMirroring.enabled); width: 230; height: parent.height; align: Text.AlignLeft; textKey: term.captionKey; color: Theme.inkSoft }
        Item { id: value; anchors { fill: parent; leftMargin: 256; rightMargin: 20 } }
    }
    component Value: Label {
        anchors.fill: parent
        align: Text.AlignRight
        size: Theme.textLarge
    }

    Panel {
        anchors { right: parent.right; verticalCenter: parent.verticalCenter; verticalCenterOffset: 30 }
        anchors.rightMargin: Theme.margin - 80 * (1 - root.progress)
        width: 456
        height: 540

        Slab {
            anchors.horizontalCenter: parent.horizontalCenter
            y: -34
            width: 320
            height: 84
            radius: 26
            tone: Theme.blue

            Label { objectName: "workerName"; anchors.fill: parent; size: Theme.textTitle; outlined: true }
        }
        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 60
            spacing: 12

            Label { width: 408; textKey: "UI_WORKER_CASHIER"; color: Theme.inkSoft }
            Term { captionKey: "UI_WORKER_HOURS"; Value { objectName: "workTime" } }
            Term { captionKey: "UI_WORKER_SALARY"; Value { objectName: "salary"; color: Theme.green } }
            Term { captionKey: "UI_WORKER_FEE"; Value { objectName: "premiumPrice" } }
            Row {
                spacing: 12
                // The steps keep to the ends of the slider that they move it towards.

                IconButton { objectName: "minus"; icon: "minus" }
                Slider { objectName: "slider"; width: 232 }
                IconButton { objectName: "plus"; icon: "plus" }
            }
        }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.margin }
            spacing: Theme.gap

            Button { objectName: "reject"; width: 196; look: "danger"; textKey: "UI_WORKER_REJECT" }
            Button { objectName: "hire"; width: 196; textKey: "UI_WORKER_HIRE" }
        }
    }
}
