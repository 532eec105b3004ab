import QtQuick
import Controls

Offer {
    id: root
    picture: "ui/art/storefront"
    height: 186

    Label { objectName: "requiredLevel"; x: Theme.start(158, width, parent.width, LayoutMirroring.enabled); y: 48; width: root.width - 172; align: Text.AlignLeft; size: Theme.textSmall }
    Label { objectName: "requiredSection"; x: Theme.start(158, width, parent.width, LayoutMirroring.enabled); y: 76; width: root.width - 172; align: Text.AlignLeft; size: Theme.textSmall }
    Item {
        objectName: "notOwned"

        Button { objectName: "buy"; labelName: "price"; x: Theme.start(root.width - 196, width, parent.width, LayoutMirroring.enabled); y: 110; width: 184; height: 64 }
    }
    Owned { objectName: "owned"; x: Theme.start(root.width - width - 24, width, parent.width, LayoutMirroring.enabled); y: 110 }
    Badge { objectName: "dot"; visible: false; x: Theme.start(parent.width - 28, width, parent.width, LayoutMirroring.enabled) }
}
