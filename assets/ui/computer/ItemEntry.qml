import QtQuick
import Controls

Offer {
    id: root

    Row {
        objectName: "owned"
        x: Theme.start(158, width, parent.width, LayoutMirroring.enabled)
        y: 46
        spacing: 8

        Label { size: 22; color: Theme.inkSoft; textKey: "UI_USES_LEFT" }
        Label { objectName: "ownedAmount"; size: 22; color: Theme.green }
    }
    Button { objectName: "buy"; labelName: "price"; x: Theme.start(root.width - 196, width, parent.width, LayoutMirroring.enabled); y: 82; width: 184; height: 64 }
}
