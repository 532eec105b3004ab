import QtQuick
import Controls

Offer {
    id: root
    tile: Theme.blue
    height: 226

    Label { objectName: "description"; x: 158; y: 48; width: root.width - 172; height: 96; wrap: true; align: Text.AlignLeft; size: Theme.textSmall; color: Theme.inkSoft }
    Label { objectName: "requiredLevel"; x: 16; y: 152; width: root.width - 226; height: 64; align: Text.AlignLeft; size: 22 }
    Label { objectName: "status"; visible: false; x: 16; y: 152; width: root.width - 226; height: 64; align: Text.AlignLeft; size: 22; color: Theme.blue }
    Owned { objectName: "owned"; visible: false; x: 16; y: 152 }
    Button { objectName: "buy"; labelName: "price"; x: root.width - 196; y: 152; width: 184; height: 64 }
    Button { objectName: "action"; labelName: "actionName"; visible: false; x: root.width - 196; y: 152; width: 184; height: 64; look: "secondary" }
    Badge { objectName: "dot"; visible: false; x: parent.width - 28 }
}
