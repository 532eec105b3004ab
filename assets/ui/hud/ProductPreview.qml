import QtQuick
import Controls

Item {
    anchors.fill: parent
    z: Theme.zHud

    Card {
        objectName: "card"

        Picture { objectName: "icon"; x: 12; y: 10; width: 90; height: 90 }
        Label { objectName: "name"; x: 112; y: 18; width: 190; align: Text.AlignLeft }
        Label { objectName: "amount"; x: 112; y: 56; width: 190; align: Text.AlignLeft; color: Theme.green }
    }
}
