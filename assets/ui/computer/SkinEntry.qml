import QtQuick
import Controls

Offer {
    id: root

    Owned { objectName: "owned"; x: root.width - width - 24; y: 82; textKey: "UI_IN_USE" }
    Button { objectName: "buy"; labelName: "price"; x: root.width - 196; y: 82; width: 184; height: 64 }
}
