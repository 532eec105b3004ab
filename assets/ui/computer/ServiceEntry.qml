import QtQuick
import Controls

Offer {
    id: root
    tile: Theme.blue
    height: 226

    Label { objectName: "description"; x: Theme.start(158, width, parent.width, LayoutMirroring.enabled); y: 48; width: root.width - 172; height: 96; wrap: true; align: Text.AlignLeft; size: Theme.textSmall; color: Theme.inkSoft }
    Label { objectName: "requiredLevel"; x: Theme.start(16, width, parent.width, LayoutMirroring.enabled); y: 152; width: root.width - 226; height: 64; align: Text.AlignLeft; size: 22 }
    Label { objectName: "status"; visible: false; x: Theme.start(16, width, parent.width, LayoutMirroring.enabled); y: 152; width: root.width - 226; height: 64; align: Text.AlignLeft; size: 22; color: Theme.blue }
    Owned { objectName: "owned"; visible: false; x: Theme.start(16, width, parent.width, LayoutMirroring.enabled); y: 152 }
    Button { objectName: "buy"; labelName: "price"; x: Theme.start(root.width - 196, width, parent.width, LayoutMirroring.enabled); y: 152; width: 184; height: 64 }
    Button { objectName: "action"; labelName: "actionName"; visible: false; x: Theme.start(root.width - 196, width, parent.width, LayoutMirroring.enabled); y: 152; width: 184; height: 64; look: "secondary" }
    Badge { objectName: "dot"; visible: false; x: Theme.start(parent.width - 28, width, parent.width, LayoutMirroring.enabled) }
}
