import QtQuick
import Controls

Entry {
    id: root
    height: 250

    Label { objectName: "name"; x: 18; y: 10; width: root.width - 36; align: Text.AlignLeft; size: 28 }
    Rectangle {
        x: 12
        y: 52
        width: root.width - 24
        height: 116
        radius: 12
        color: Theme.well

        Row { objectName: "products"; anchors.centerIn: parent }
    }
    Label { objectName: "requiredLevel"; x: 18; y: 176; width: root.width - 230; height: 64; align: Text.AlignLeft; size: 22 }
    Button { objectName: "buy"; labelName: "unitPrice"; x: root.width - 196; y: 176; width: 184; height: 64 }
    Owned { objectName: "owned"; x: root.width - width - 24; y: 176 }
    Badge { objectName: "dot"; visible: false; x: parent.width - 28 }
}
