import QtQuick
import Controls

Rectangle {
    id: root
    width: 314
    radius: Theme.radius
    color: Theme.well

    Icon { x: Theme.start(14, width, parent.width, LayoutMirroring.enabled); y: 14; name: "cart"; tint: Theme.ink }
    Label { x: Theme.start(62, width, parent.width, LayoutMirroring.enabled); y: 16; width: 90; align: Text.AlignLeft; textKey: "UI_CART" }
    Icon { x: Theme.start(158, width, parent.width, LayoutMirroring.enabled); y: 19; size: 30; name: "box"; tint: Theme.orange }
    Label { objectName: "boxCount"; x: Theme.start(192, width, parent.width, LayoutMirroring.enabled); y: 16; width: 46; align: Text.AlignLeft }
    IconButton { objectName: "clear"; x: Theme.start(246, width, parent.width, LayoutMirroring.enabled); y: 8; width: 56; height: 56; look: "danger"; icon: "bin" }

    Label { objectName: "empty"; x: Theme.start(24, width, parent.width, LayoutMirroring.enabled); y: root.height / 2 - 100; width: root.width - 48; wrap: true; size: 22; color: Theme.inkSoft; textKey: "UI_CART_EMPTY" }
    ScrollView {
        anchors { fill: parent; leftMargin: 12; rightMargin: 3; topMargin: 72; bottomMargin: 160 }

        Column { objectName: "rows"; spacing: 6 }
    }
    Label { objectName: "cartPrice"; x: Theme.start(14, width, parent.width, LayoutMirroring.enabled); y: root.height - 152; width: 150; height: 58; align: Text.AlignLeft; size: 34 }
    Button { objectName: "discount"; x: Theme.start(168, width, parent.width, LayoutMirroring.enabled); y: root.height - 152; width: 134; height: 58; look: "video"; iconSize: 32; textSize: 22; text: "-20%" }
    Pill {
        objectName: "discountIndicator"
        x: Theme.start(196, width, parent.width, LayoutMirroring.enabled)
        y: root.height - 146
        width: 106
        height: 44
        color: Theme.orange

        Label { anchors.fill: parent; color: "white"; text: "-20%" }
    }
    Button { objectName: "buyCart"; x: Theme.start(12, width, parent.width, LayoutMirroring.enabled); y: root.height - 86; width: 290; textKey: "UI_BUY" }
}
