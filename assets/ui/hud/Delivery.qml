import QtQuick
import Controls

View {
    z: Theme.zHud

    Pill {
        id: banner
        anchors { horizontalCenter: parent.horizontalCenter; horizontalCenterOffset: 30 }
        // As high as the bar above allows, and no taller than its buttons need.
        y: 84
        width: 300 + (skips.width > 0 ? skips.width + 8 : 0)
        height: 60

        // The news of an arrival takes the countdown's place for as long as it shows, so that the banner says one
        // thing at a time and never grows down over the street where the boxes land.
        Icon { x: Theme.start(16, width, parent.width, LayoutMirroring.enabled); y: 10; name: "truck"; opacity: 1 - ready.progress }
        Label { objectName: "time"; x: Theme.start(62, width, parent.width, LayoutMirroring.enabled); width: 226; height: parent.height; size: 24; color: "white"; opacity: 1 - ready.progress }
        Row {
            id: skips
            x: Theme.start(296, width, parent.width, LayoutMirroring.enabled)
            y: 5
            spacing: 8

            Button { objectName: "speedUpPremium"; labelName: "premiumPrice"; look: "premium"; width: 104; height: 50; textSize: 24 }
            IconButton { objectName: "speedUpAdvert"; look: "video"; width: 72; height: 50 }
        }
        View {
            id: ready
            objectName: "ready"
            // Beside the speed-ups of a line still on its way, else the whole banner.
            anchors.fill: undefined
            x: Theme.start(0, width, parent.width, LayoutMirroring.enabled)
            width: skips.width > 0 ? 296 : parent.width
            height: parent.height

            Pill {
                anchors.fill: parent
                radius: banner.radius
                color: Theme.green

                Label { anchors { fill: parent; leftMargin: 14; rightMargin: 14 } textKey: "UI_DELIVERY_READY"; size: 24; color: "white" }
            }
        }
    }
}
