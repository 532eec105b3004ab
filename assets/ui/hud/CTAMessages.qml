import QtQuick
import Controls

Item {
    z: Theme.zHud

    Column { objectName: "messages"; x: 110; y: 90; spacing: 6 }
}
