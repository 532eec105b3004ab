import QtQuick
import Controls

Entry {
    id: root
    height: 214

    Article {
        objectName: "details"

        Label { objectName: "producer"; x: Theme.start(144, width, parent.width, LayoutMirroring.enabled); y: 42; width: root.width - 154; align: Text.AlignLeft; size: 19; color: Theme.inkSoft }
        Label { objectName: "storage"; x: Theme.start(144, width, parent.width, LayoutMirroring.enabled); y: 68; width: root.width - 154; align: Text.AlignLeft; size: 19; color: Theme.blue }
        Icon { x: Theme.start(root.width - 84, width, parent.width, LayoutMirroring.enabled); y: 103; size: 30; name: "box"; tint: Theme.orange }
        Label { objectName: "boxAmount"; x: Theme.start(root.width - 50, width, parent.width, LayoutMirroring.enabled); y: 102; width: 40; size: 24 }
    }
    Card {
        objectName: "locked"
        visible: false
        anchors.fill: parent
        color: "#d5deec"

        Icon { anchors.horizontalCenter: parent.horizontalCenter; y: 44; size: 72; name: "lock"; tint: Theme.inkSoft }
        Label { objectName: "lockedInfo"; x: Theme.start(12, width, parent.width, LayoutMirroring.enabled); y: 132; width: parent.width - 24; size: 24; color: Theme.inkSoft }
    }
    Badge { objectName: "dot"; visible: false; x: Theme.start(parent.width - 28, width, parent.width, LayoutMirroring.enabled) }
}
