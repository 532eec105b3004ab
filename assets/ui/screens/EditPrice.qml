import QtQuick
import Controls

Dialog {
    z: Theme.zScreen
    panelWidth: 780
    // Short enough to stay clear of the hint that the bottom of the screen shows with it.
    panelHeight: 490
    panelOffset: 12

    Card {
        x: Theme.start(0, width, parent.width, LayoutMirroring.enabled)
        width: 200
        height: 200

        Picture { objectName: "picture"; anchors { fill: parent; margins: 12 } }
    }
    Column {
        x: Theme.start(232, width, parent.width, LayoutMirroring.enabled)
        width: parent.width - 232

        Line { captionKey: "UI_COST"; valueName: "cost" }
        Line { captionKey: "UI_PROFIT"; valueName: "profit" }
        Line { captionKey: "UI_PRICE"; valueName: "price"; size: 44; height: 68 }
        Label { objectName: "marketPrice"; width: parent.width; height: 48; color: Theme.orange }
    }
    // The steps keep to the ends of the slider that they move it towards.
    IconButton { objectName: "minus"; x: Theme.start(0, width, parent.width, LayoutMirroring.enabled); y: 220; icon: "minus" }
    Slider { objectName: "slider"; x: Theme.start(92, width, parent.width, LayoutMirroring.enabled); y: 218; width: parent.width - 184 }
    IconButton { objectName: "plus"; anchors.right: parent.right; y: 220; icon: "plus" }
    Row {
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        spacing: Theme.margin

        // What a price this high costs in gems, beside the button that pays it.
        Pill {
            y: 8
            width: extraCost.implicitWidth + premium.implicitWidth + 52
            color: Theme.well

            Row {
                anchors.centerIn: parent
                spacing: 10

                Label { id: extraCost; height: 52; textKey: "UI_EXTRA_COST"; size: 24; color: Theme.inkSoft }
                Label { id: premium; objectName: "premiumPrice"; height: 52; size: 30 }
            }
        }
        Button { objectName: "confirm"; width: 300; icon: "check"; textKey: "UI_CONFIRM" }
    }
}
