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
    // What was just earned springs out of the money's side, in the bar along the top: below the counters lie the
    // delivery banner's buttons, the computer's pages and the windows' headers, and beside them no button or title
    // of the HUD, the computer or a window.
    Label {
        objectName: "adding"
        // No lower than the counters, for the title of a tall window begins a little below them.
        anchors { right: counters.left; rightMargin: 12; top: counters.top }
        width: 260
        height: 40
        transformOrigin: LayoutMirroring.enabled ? Item.Left : Item.Right
        align: Text.AlignRight
        size: Theme.textLarge
        outlined: true
        color: "#7dff8a"
        opacity: 0
    }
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
