import QtQuick
import Controls

// A currency pack, a video reward or a one-time offer.
Card {
    id: root
    property string picture: "ui/sprites/0"
    property int heap: 1 // How many of the picture lie there.
    property bool video: false
    property alias nameKey: amount.textKey

    width: 232
    height: 256

    Repeater {
        model: root.heap

        Picture {
            x: (root.width - width) / 2 + (index - (root.heap - 1) / 2) * 36
            y: 14 + index % 2 * 14
            width: root.heap > 1 ? 84 : 96
            height: width
            picture: root.picture
        }
    }
    Pill {
        x: Theme.start(14, width, parent.width, LayoutMirroring.enabled)
        y: 120
        width: root.width - 28
        height: 46
        color: Theme.ink

        Label { id: amount; objectName: "amount"; anchors { fill: parent; leftMargin: 12; rightMargin: 12 } size: 28; color: "white" }
    }
    Label { objectName: "videoLabel"; visible: root.video; x: Theme.start(12, width, parent.width, LayoutMirroring.enabled); y: 8; size: 18; color: Theme.purple; textKey: "UI_AD" }
    Button { objectName: "buy"; labelName: "price"; x: Theme.start(14, width, parent.width, LayoutMirroring.enabled); y: 176; width: root.width - 28; height: 68; look: root.video ? "video" : "primary"; text: "?" }
}
