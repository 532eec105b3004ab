import QtQuick
import Controls

// Stays above the computer and the pop-ups, where the player spends it.
Item {
    anchors.fill: parent
    z: Theme.zComputer + 5

    Row {
        id: counters
        anchors { right: parent.right; rightMargin: 104; top: parent.top; topMargin: 18 }
        spacing: 12

        Pill {
            width: 220
            Picture { x: Theme.start(10, width, parent.width, LayoutMirroring.enabled); y: 2; width: 48; height: 48; picture: "ui/sprites/0" }
            Label { objectName: "dollars"; anchors { fill: parent; leftMargin: 62; rightMargin: 18 } align: Text.AlignRight; size: 30; color: "white" }
        }
        Pill {
            width: 130
            Label { objectName: "premium"; anchors { fill: parent; leftMargin: 12; rightMargin: 12 } size: 30; color: "white" }
        }
    }
    Label { objectName: "adding"; x: counters.x + Theme.start(0, width, counters.width, LayoutMirroring.enabled); y: 100; width: 220; size: Theme.textTitle; outlined: true; color: "#7dff8a"; opacity: 0 }
    Pill {
        objectName: "bonusLine"
        visible: false
        x: counters.x + Theme.start(45, width, counters.width, LayoutMirroring.enabled)
        y: 62
        width: 130
        height: 26

        Label { objectName: "bonus"; anchors { fill: parent; leftMargin: 8; rightMargin: 8 } size: 18; color: Theme.yellow }
    }
}
