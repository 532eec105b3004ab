import QtQuick
import Controls

Pill {
    x: 20
    y: 14
    z: Theme.zHud
    width: 270
    height: 62

    Icon { x: 8; y: 6; size: 48; name: "star"; tint: Theme.yellow }
    Label { objectName: "level"; x: 62; y: 4; width: 190; size: 22; color: "white" }
    ProgressBar { objectName: "progress"; x: 62; y: 35; width: 190; height: 18; color: "#66000000"; tint: Theme.yellow }
}
