import QtQuick
import Controls

Offer {
    id: root

    Owned { objectName: "owned"; x: Theme.start(root.width - width - 24, width, parent.width, LayoutMirroring.enabled); y: 82; textKey: "UI_IN_USE" }
    Button { objectName: "buy"; labelName: "price"; x: Theme.start(root.width - 196, width, parent.width, LayoutMirroring.enabled); y: 82; width: 184; height: 64 }
}
