import QtQuick
import Controls

Row {
    property alias textKey: caption.textKey

    height: 64
    spacing: 8

    Icon { y: 12; name: "check"; tint: Theme.green }
    Label { id: caption; height: 64; color: Theme.green; textKey: "UI_OWNED" }
}
