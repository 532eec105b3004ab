import QtQuick
import Controls

Pill {
    width: 300
    height: 40
    color: "#e6d8403a"

    Picture { objectName: "icon"; x: Theme.start(10, width, parent.width, LayoutMirroring.enabled); y: 4; width: 32; height: 32 }
    Label { objectName: "message"; anchors { fill: parent; leftMargin: 48; rightMargin: 14 } size: Theme.textSmall; color: "white" }
}
