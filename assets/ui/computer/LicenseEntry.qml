import QtQuick
import Controls

Entry {
    id: root
    height: 250

    Label { objectName: "name"; x: Theme.start(18, width, parent.width, LayoutMirroring.enabled); y: 10; width: root.width - 36; align: Text.AlignLeft; size: 28 }
    Rectangle {
        x: Theme.start(12, width, parent.width, LayoutMirroring.enabled)
        y: 52
        width: root.width - 24
        height: 116
        radius: 12
        color: Theme.well

        Row { objectName: "products"; anchors.centerIn: parent }
    }
    Label { objectName: "requiredLevel"; x: Theme.start(18, width, parent.width, LayoutMirroring.enabled); y: 176; width: root.width - 230; height: 64; align: Text.AlignLeft; size: 22 }
    Button { objectName: "buy"; labelName: "unitPrice"; x: Theme.start(root.width - 196, width, parent.width, LayoutMirroring.enabled); y: 176; width: 184; height: 64 }
    Owned { objectName: "owned"; x: Theme.start(root.width - width - 24, width, parent.width, LayoutMirroring.enabled); y: 176 }
    Badge { objectName: "dot"; visible: false; x: Theme.start(parent.width - 28, width, parent.width, LayoutMirroring.enabled) }
}
