import QtQuick
import Controls

Item {
    anchors.fill: parent
    z: Theme.zHud

    Card {
        objectName: "card"

        Picture { objectName: "icon"; x: Theme.start(12, width, parent.width, LayoutMirroring.enabled); y: 10; width: 90; height: 90 }
        Label { objectName: "name"; x: Theme.start(112, width, parent.width, LayoutMirroring.enabled); y: 18; width: 190; align: Text.AlignLeft }
        Label { objectName: "amount"; x: Theme.start(112, width, parent.width, LayoutMirroring.enabled); y: 56; width: 190; align: Text.AlignLeft; color: Theme.green }
    }
}
