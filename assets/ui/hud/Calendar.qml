import QtQuick
import Controls

Pill {
    x: Theme.start(302, width, parent.width, LayoutMirroring.enabled)
    y: 14
    z: Theme.zHud
    width: 190
    height: 62

    Icon { x: Theme.start(12, width, parent.width, LayoutMirroring.enabled); y: 13; size: 36; name: "clock" }
    Label { objectName: "day"; x: Theme.start(54, width, parent.width, LayoutMirroring.enabled); y: 4; width: 122; size: 17; color: "#bcd4ff" }
    Label { objectName: "hour"; x: Theme.start(54, width, parent.width, LayoutMirroring.enabled); y: 24; width: 122; size: 25; color: "white" }
}
