import QtQuick
import Controls

Dialog {
    titleKey: "UI_INCOME_BONUS"
    panelHeight: 480

    component Offer: Card {
        property alias share: headline.text
        property alias timeKey: time.textKey

        width: 316
        height: 310

        Icon { anchors.horizontalCenter: parent.horizontalCenter; y: 14; size: 72; name: "chart"; tint: Theme.green }
        Label { id: headline; y: 84; width: parent.width; size: Theme.textHuge; color: Theme.green }
        Label { id: time; x: Theme.start(12, width, parent.width, LayoutMirroring.enabled); y: 168; width: parent.width - 24; color: Theme.inkSoft }
    }

    Label { width: parent.width; textKey: "UI_INCOME_BONUS_MESSAGE" }
    Offer {
        anchors { bottom: parent.bottom; left: parent.left }
        share: "+5%"
        timeKey: "UI_FOR_10_MINUTES"

        Button { objectName: "free"; x: Theme.start(20, width, parent.width, LayoutMirroring.enabled); y: 216; width: 276; textKey: "UI_FREE" }
    }
    Offer {
        anchors { bottom: parent.bottom; right: parent.right }
        share: "+10%"
        timeKey: "UI_FOR_15_MINUTES"

        Button { objectName: "premium"; labelName: "cost"; x: Theme.start(20, width, parent.width, LayoutMirroring.enabled); y: 216; width: 276; look: "premium" }
    }
}
