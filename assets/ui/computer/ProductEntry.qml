import QtQuick
import Controls

Entry {
    id: root
    height: 214

    Article {
        objectName: "details"

        Label { objectName: "producer"; x: 144; y: 42; width: root.width - 154; align: Text.AlignLeft; size: 19; color: Theme.inkSoft }
        Label { objectName: "storage"; x: 144; y: 68; width: root.width - 154; align: Text.AlignLeft; size: 19; color: Theme.blue }
        Icon { x: root.width - 84; y: 103; size: 30; name: "box"; tint: Theme.orange }
        Label { objectName: "boxAmount"; x: root.width - 50; y: 102; width: 40; size: 24 }
    }
    Card {
        objectName: "locked"
        visible: false
        anchors.fill: parent
        color: "#d5deec"

        Icon { anchors.horizontalCenter: parent.horizontalCenter; y: 44; size: 72; name: "lock"; tint: Theme.inkSoft }
        Label { objectName: "lockedInfo"; x: 12; y: 132; width: parent.width - 24; size: 24; color: Theme.inkSoft }
    }
    Badge { objectName: "dot"; visible: false; x: parent.width - 28 }
}
