import QtQuick
import Controls

Item {
    anchors.fill: parent
    z: Theme.zHud

    Column { objectName: "messages"; x: Theme.start(110, width, parent.width, LayoutMirroring.enabled); y: 90; spacing: 6 }
}
