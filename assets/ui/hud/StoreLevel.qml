import QtQuick
import Controls

Pill {
    x: Theme.start(20, width, parent.width, LayoutMirroring.enabled)
    y: 14
    z: Theme.zHud
    width: 270
    height: 62

    Icon { x: Theme.start(8, width, parent.width, LayoutMirroring.enabled); y: 6; size: 48; name: "star"; tint: Theme.yellow }
    Label { objectName: "level"; x: Theme.start(62, width, parent.width, LayoutMirroring.enabled); y: 4; width: 190; size: 22; color: "white" }
    ProgressBar { objectName: "progress"; x: Theme.start(62, width, parent.width, LayoutMirroring.enabled); y: 35; width: 190; height: 18; color: "#66000000"; tint: Theme.yellow }
}
