import QtQuick
import Controls

View {
    z: Theme.zHud

    Pill {
        anchors { horizontalCenter: parent.horizontalCenter; horizontalCenterOffset: 30 }
        y: 88
        width: 300 + (skips.width > 0 ? skips.width + 8 : 0)
        height: 72

        Icon { x: Theme.start(16, width, parent.width, LayoutMirroring.enabled); y: 16; name: "truck" }
        Label { objectName: "time"; x: Theme.start(62, width, parent.width, LayoutMirroring.enabled); width: 226; height: parent.height; size: 24; color: "white" }
        Row {
            id: skips
            x: Theme.start(296, width, parent.width, LayoutMirroring.enabled)
            y: 8
            spacing: 8

            Button { objectName: "speedUpPremium"; labelName: "premiumPrice"; look: "premium"; width: 104; height: 58; textSize: 24 }
            IconButton { objectName: "speedUpAdvert"; look: "video"; width: 72; height: 58 }
        }
        View {
            objectName: "ready"

            Pill {
                anchors.horizontalCenter: parent.horizontalCenter
                y: parent.height + 6
                width: 300
                height: 42
                color: Theme.green

                Label { anchors { fill: parent; leftMargin: 14; rightMargin: 14 } textKey: "UI_DELIVERY_READY"; size: 24; color: "white" }
            }
        }
    }
}
