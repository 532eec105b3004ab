import QtQuick
import Controls

Offer {
    id: root
    picture: "ui/art/storefront"
    height: 186

    Label { objectName: "requiredLevel"; x: 158; y: 48; width: root.width - 172; align: Text.AlignLeft; size: Theme.textSmall }
    Label { objectName: "requiredSection"; x: 158; y: 76; width: root.width - 172; align: Text.AlignLeft; size: Theme.textSmall }
    Item {
        objectName: "notOwned"

        Button { objectName: "buy"; labelName: "price"; x: root.width - 196; y: 110; width: 184; height: 64 }
    }
    Owned { objectName: "owned"; x: root.width - width - 24; y: 110 }
    Badge { objectName: "dot"; visible: false; x: parent.width - 28 }
}
