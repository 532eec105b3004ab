import QtQuick
import Controls
import "../screens"

// What the cards of products and furniture share: picture, name, unit price and the way into the cart.
Item {
    id: root
    property color accent: Theme.well

    anchors.fill: parent

    Rectangle {
        x: Theme.start(10, width, parent.width, LayoutMirroring.enabled)
        y: 10
        width: 124
        height: 124
        radius: 12
        color: root.accent

        Picture { objectName: "picture"; anchors { fill: parent; margins: 4 } }
    }
    Label { objectName: "name"; x: Theme.start(144, width, parent.width, LayoutMirroring.enabled); y: 8; width: root.width - 154; align: Text.AlignLeft; size: 24 }
    Label { objectName: "unitPrice"; x: Theme.start(144, width, parent.width, LayoutMirroring.enabled); y: 102; width: 84; align: Text.AlignLeft; size: 24; color: Theme.green }
    Stepper { x: Theme.start(10, width, parent.width, LayoutMirroring.enabled); y: 146; size: 52 }
    Button { objectName: "AddToCartButton"; labelName: "totalPrice"; x: Theme.start(168, width, parent.width, LayoutMirroring.enabled); y: 142; width: root.width - 178; height: 62; icon: "cart"; iconSize: 30; textSize: 24 }
}
