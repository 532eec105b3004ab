import QtQuick
import Controls

Rectangle {
    id: root
    width: 314
    radius: Theme.radius
    color: Theme.well

    Icon { x: 14; y: 14; name: "cart"; tint: Theme.ink }
    Label { x: 62; y: 16; width: 90; align: Text.AlignLeft; textKey: "UI_CART" }
    Icon { x: 158; y: 19; size: 30; name: "box"; tint: Theme.orange }
    Label { objectName: "boxCount"; x: 192; y: 16; width: 46; align: Text.AlignLeft }
    IconButton { objectName: "clear"; x: 246; y: 8; width: 56; height: 56; look: "danger"; icon: "bin" }

    Label { objectName: "empty"; x: 24; y: root.height / 2 - 100; width: root.width - 48; wrap: true; size: 22; color: Theme.inkSoft; textKey: "UI_CART_EMPTY" }
    ScrollView {
        anchors { fill: parent; leftMargin: 12; rightMargin: 3; topMargin: 72; bottomMargin: 160 }

        Column { objectName: "rows"; spacing: 6 }
    }
    Label { objectName: "cartPrice"; x: 14; y: root.height - 152; width: 150; height: 58; align: Text.AlignLeft; size: 34 }
    Button { objectName: "discount"; x: 168; y: root.height - 152; width: 134; height: 58; look: "video"; iconSize: 32; textSize: 22; text: "-20%" }
    Pill {
        objectName: "discountIndicator"
        x: 196
        y: root.height - 146
        width: 106
        height: 44
        color: Theme.orange

        Label { anchors.fill: parent; color: "white"; text: "-20%" }
    }
    Button { objectName: "buyCart"; x: 12; y: root.height - 86; width: 290; textKey: "UI_BUY" }
}
