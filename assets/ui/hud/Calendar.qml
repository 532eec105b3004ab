import QtQuick
import Controls

Pill {
    x: 302
    y: 14
    z: Theme.zHud
    width: 190
    height: 62

    Icon { x: 12; y: 13; size: 36; name: "clock" }
    Label { objectName: "day"; x: 54; y: 4; width: 122; size: 17; color: "#bcd4ff" }
    Label { objectName: "hour"; x: 54; y: 24; width: 122; size: 25; color: "white" }
}
